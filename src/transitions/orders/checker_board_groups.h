#pragma once

#include "transitions/grid_cells.h"
#include "transitions/orders/no_order_options.h"

namespace beatpad {

// Two groups: the cells whose row + column is odd, then the even ones, each
// column by column from the left and up each column.
void checkerBoardGroups(GridSize size, NoOrderOptions& options, const RandomDraw& draw,
                        CellGroupSink& sink);

}  // namespace beatpad
