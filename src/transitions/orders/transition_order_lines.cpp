/*
 * Setup passes this object as the LinesOptions that linesGroups works from.
 */
#include "transitions/orders/transition_order_lines.h"

namespace beatpad {

void TransitionOrderLines::OnSetup() {
    EnqueueGroupsOf<LinesOptions>(linesGroups, *this);
}

}  // namespace beatpad
