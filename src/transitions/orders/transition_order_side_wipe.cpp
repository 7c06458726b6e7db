/*
 * Setup passes this object as the SideWipeOptions that sideWipeGroups works from.
 */
#include "transitions/orders/transition_order_side_wipe.h"

namespace beatpad {

void TransitionOrderSideWipe::OnSetup() {
    EnqueueGroupsOf<SideWipeOptions>(sideWipeGroups, *this);
}

}  // namespace beatpad
