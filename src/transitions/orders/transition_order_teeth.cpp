/*
 * Setup passes this object as the TeethOptions that teethGroups works from.
 */
#include "transitions/orders/transition_order_teeth.h"

namespace beatpad {

void TransitionOrderTeeth::OnSetup() {
    EnqueueGroupsOf<TeethOptions>(teethGroups, *this);
}

}  // namespace beatpad
