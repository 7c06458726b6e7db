/*
 * Setup passes this object as the RandomOrderOptions that randomGroups works from.
 */
#include "transitions/orders/transition_order_random.h"

namespace beatpad {

void TransitionOrderRandom::OnSetup() {
    EnqueueGroupsOf<RandomOrderOptions>(randomGroups, *this);
}

}  // namespace beatpad
