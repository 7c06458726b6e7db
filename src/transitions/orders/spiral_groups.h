#pragma once

#include "transitions/grid_cells.h"
#include "transitions/orders/option_enums.h"

namespace beatpad {

struct SpiralOptions {
    SpiralDirection _spiralDirection{};
    StartCorner _transitionStartCorner{};
};

// One cell at a time along a walk that starts in a corner, follows the edge
// in the chosen sense of rotation and turns inward whenever it is blocked.
// Every direction but Clockwise turns counter-clockwise, and every corner
// number beyond the first three starts at the bottom right.
void spiralGroups(GridSize size, SpiralOptions& options, const RandomDraw& draw,
                  CellGroupSink& sink);

}  // namespace beatpad
