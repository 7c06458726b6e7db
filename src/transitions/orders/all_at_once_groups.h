#pragma once

#include "transitions/grid_cells.h"
#include "transitions/orders/no_order_options.h"

namespace beatpad {

// Every cell in one group, row by row from the bottom-left cell.
void allAtOnceGroups(GridSize size, NoOrderOptions& options, const RandomDraw& draw,
                     CellGroupSink& sink);

}  // namespace beatpad
