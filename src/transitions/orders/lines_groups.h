#pragma once

#include "transitions/grid_cells.h"
#include "transitions/orders/option_enums.h"

namespace beatpad {

struct LinesOptions {
    StartCorner _startCorner{};
    LineDirection _direction{};
};

// One cell at a time, line by line from the start corner, the lines being
// rows (Horizontal) or columns (Vertical, and any number that is not
// Horizontal); none, and a note in the log, for a corner that is none of the
// four.
void linesGroups(GridSize size, LinesOptions& options, const RandomDraw& draw, CellGroupSink& sink);

}  // namespace beatpad
