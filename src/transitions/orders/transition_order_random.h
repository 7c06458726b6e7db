#pragma once

#include "transitions/orders/random_groups.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// Groups of _blocksPerGroup blocks drawn at random without replacement; the
// last group takes what is left. A setting below 1 counts as 1.
// randomGroups lists the groups; its options are the fields.
class TransitionOrderRandom : public TransitionOrderBase, public RandomOrderOptions {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
