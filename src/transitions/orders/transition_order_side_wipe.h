#pragma once

#include "transitions/orders/side_wipe_groups.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// One group per full row or column, from the start side to the opposite one.
// sideWipeGroups lists the groups; its options are the fields.
class TransitionOrderSideWipe : public TransitionOrderBase, public SideWipeOptions {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
