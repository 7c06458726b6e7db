#pragma once

#include <cstdint>

#include "transitions/grid_cells.h"

namespace beatpad {

struct RandomOrderOptions {
    std::int32_t _blocksPerGroup = 1;
};

// Groups of _blocksPerGroup cells drawn without replacement from a pool that
// starts with every cell row by row from the bottom left: each draw picks the
// pool's element at the drawn index in [0, pool size), and that element
// leaves the pool. The last group takes what is left; a group size below 1
// counts as 1. A drawn index outside the pool throws std::out_of_range.
void randomGroups(GridSize size, RandomOrderOptions& options, const RandomDraw& draw,
                  CellGroupSink& sink);

}  // namespace beatpad
