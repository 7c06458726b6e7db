#pragma once

#include "transitions/transition_order_base.h"

namespace beatpad {

// Every block in one group, row by row from the bottom-left block.
class TransitionOrderAllAtOnce : public TransitionOrderBase {
  public:
    TransitionOrderAllAtOnce() = default;
    TransitionOrderAllAtOnce(const TransitionOrderAllAtOnce&) = default;

    void OnSetup() override;
};

}  // namespace beatpad
