/*
 * Setup passes this object as the CornerWipeOptions that cornerWipeGroups works from.
 */
#include "transitions/orders/transition_order_corner_wipe.h"

namespace beatpad {

void TransitionOrderCornerWipe::OnSetup() {
    EnqueueGroupsOf<CornerWipeOptions>(cornerWipeGroups, *this);
}

}  // namespace beatpad
