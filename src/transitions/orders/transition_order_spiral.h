#pragma once

#include "transitions/orders/spiral_groups.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// One block at a time along a walk that starts in a corner, follows the edge
// in the chosen sense of rotation and turns inward whenever it is blocked.
// spiralGroups lists the groups; its options are the fields.
class TransitionOrderSpiral : public TransitionOrderBase, public SpiralOptions {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
