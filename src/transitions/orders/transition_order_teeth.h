#pragma once

#include "transitions/orders/teeth_groups.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// A sweep in which neighbouring rows (Horizontal) or columns (Vertical) run
// in opposite directions, so that they interlock.
// teethGroups lists the groups; its options are the fields.
class TransitionOrderTeeth : public TransitionOrderBase, public TeethOptions {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
