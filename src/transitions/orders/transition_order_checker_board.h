#pragma once

#include "transitions/transition_order_base.h"

namespace beatpad {

// Two groups: the cells whose row + column is odd, then the even ones.
class TransitionOrderCheckerBoard : public TransitionOrderBase {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
