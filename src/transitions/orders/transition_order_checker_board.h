#pragma once

#include "transitions/orders/checker_board_groups.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// Two groups: the cells whose row + column is odd, then the even ones.
// checkerBoardGroups lists the groups.
class TransitionOrderCheckerBoard : public TransitionOrderBase {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
