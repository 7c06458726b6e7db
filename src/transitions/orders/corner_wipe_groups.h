#pragma once

#include "transitions/grid_cells.h"
#include "transitions/orders/option_enums.h"

namespace beatpad {

struct CornerWipeOptions {
    StartCorner _transitionStartCorner{};
};

// One group per diagonal, from the start corner to the opposite one, each
// diagonal up from its lowest cell. Any number that is none of the corners
// wipes as BottomRight does.
void cornerWipeGroups(GridSize size, CornerWipeOptions& options, const RandomDraw& draw,
                      CellGroupSink& sink);

}  // namespace beatpad
