#pragma once

#include "transitions/grid_cells.h"
#include "transitions/orders/option_enums.h"

namespace beatpad {

struct DiamondOptions {
    DiamondDirection _direction{};
};

// Diamond-shaped rings around the grid's middle cell (cx, cy),
// outward from it (Outward) or inward to it (Inward, and any other number),
// one ring for each radius below the larger side. A ring holds the cells at
// distance radius (|column - cx| + |row - cy|) that lie in the grid, edge by
// edge; each of the four tips is listed twice, once for each edge it ends.
void diamondGroups(GridSize size, DiamondOptions& options, const RandomDraw& draw,
                   CellGroupSink& sink);

}  // namespace beatpad
