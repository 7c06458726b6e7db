/*
 * Adds the whole grid, row by row, as a single group, and ends no group for an empty grid.
 */
#include "transitions/orders/all_at_once_groups.h"

namespace beatpad {

void allAtOnceGroups(GridSize size, NoOrderOptions&, const RandomDraw&, CellGroupSink& sink) {
    if (size.empty()) {
        return;
    }
    sink.reserve(size.cellCount());
    for (std::int32_t r = 0; r < size.rows; ++r) {
        sink.addRow(r, 0, size.columns);
    }
    sink.endGroup();
}

}  // namespace beatpad
