#pragma once

#include "transitions/grid_cells.h"
#include "transitions/orders/option_enums.h"

namespace beatpad {

struct TeethOptions {
    LineDirection _direction{};
};

// A sweep in which neighbouring rows (Horizontal) or columns (Vertical) run
// in opposite directions, so that they interlock. Any number that is not
// Vertical sweeps as Horizontal does.
void teethGroups(GridSize size, TeethOptions& options, const RandomDraw& draw, CellGroupSink& sink);

}  // namespace beatpad
