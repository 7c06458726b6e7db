/*
 * Setup hands allAtOnceGroups to the base's EnqueueGroupsOf with default options.
 */
#include "transitions/orders/transition_order_all_at_once.h"

namespace beatpad {

void TransitionOrderAllAtOnce::OnSetup() {
    NoOrderOptions none;
    EnqueueGroupsOf(allAtOnceGroups, none);
}

}  // namespace beatpad
