/*
 * Setup passes this object as the SpiralOptions that spiralGroups works from.
 */
#include "transitions/orders/transition_order_spiral.h"

namespace beatpad {

void TransitionOrderSpiral::OnSetup() {
    EnqueueGroupsOf<SpiralOptions>(spiralGroups, *this);
}

}  // namespace beatpad
