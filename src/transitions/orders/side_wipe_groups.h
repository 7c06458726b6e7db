#pragma once

#include "transitions/grid_cells.h"
#include "transitions/orders/option_enums.h"

namespace beatpad {

struct SideWipeOptions {
    StartSide _startSide{};
};

// One group per full row or column, from the start side to the opposite one;
// none, and a warning, for a side that is none of the four.
void sideWipeGroups(GridSize size, SideWipeOptions& options, const RandomDraw& draw,
                    CellGroupSink& sink);

}  // namespace beatpad
