#pragma once

#include "transitions/orders/lines_groups.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// One block at a time, line by line from the start corner, the lines being
// rows (Horizontal) or columns (Vertical).
// linesGroups lists the groups; its options are the fields.
class TransitionOrderLines : public TransitionOrderBase, public LinesOptions {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
