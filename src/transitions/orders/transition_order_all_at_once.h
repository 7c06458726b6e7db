#pragma once

#include "transitions/orders/all_at_once_groups.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// Every block in one group, row by row from the bottom-left block.
// allAtOnceGroups lists the groups.
class TransitionOrderAllAtOnce : public TransitionOrderBase {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
