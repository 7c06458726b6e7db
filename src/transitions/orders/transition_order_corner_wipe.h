#pragma once

#include "transitions/orders/corner_wipe_groups.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// One group per diagonal, from the start corner to the opposite one.
// cornerWipeGroups lists the groups; its options are the fields.
class TransitionOrderCornerWipe : public TransitionOrderBase, public CornerWipeOptions {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
