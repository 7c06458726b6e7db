/*
 * Setup passes this object as the DiamondOptions that diamondGroups works from.
 */
#include "transitions/orders/transition_order_diamond.h"

namespace beatpad {

void TransitionOrderDiamond::OnSetup() {
    EnqueueGroupsOf<DiamondOptions>(diamondGroups, *this);
}

}  // namespace beatpad
