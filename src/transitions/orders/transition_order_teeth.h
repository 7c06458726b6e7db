#pragma once

#include "transitions/orders/option_enums.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// A sweep in which neighbouring rows (Horizontal) or columns (Vertical) run
// in opposite directions, so that they interlock.
class TransitionOrderTeeth : public TransitionOrderBase {
  public:
    LineDirection _direction{};

    void OnSetup() override;
};

}  // namespace beatpad
