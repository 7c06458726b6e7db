/*
 * Setup hands checkerBoardGroups to the base's EnqueueGroupsOf with default options.
 */
#include "transitions/orders/transition_order_checker_board.h"

namespace beatpad {

void TransitionOrderCheckerBoard::OnSetup() {
    NoOrderOptions none;
    EnqueueGroupsOf(checkerBoardGroups, none);
}

}  // namespace beatpad
