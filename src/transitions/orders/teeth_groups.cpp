/*
 * Resolves the direction option, then emits one group per sweep step, each holding one cell from
 * every column (Vertical) or from every row.
 */
#include "transitions/orders/teeth_groups.h"

#include "transitions/orders/option_randomizer.h"

namespace beatpad {

void teethGroups(GridSize size, TeethOptions& options, const RandomDraw& draw,
                 CellGroupSink& sink) {
    OptionRandomizer::ResolveRandom(options._direction, draw);
    if (options._direction == LineDirection::Vertical) {
        for (std::int32_t i = 0; i < size.rows; ++i) {
            for (std::int32_t c = 0; c < size.columns; ++c) {
                // Cells are {row, column}. With 4 rows, step 0 takes row 0 in even columns and row
                // 3 in odd ones.
                sink.add({c % 2 == 0 ? i : size.rows - 1 - i, c});
            }
            sink.endGroup();
        }
        return;
    }
    for (std::int32_t i = 0; i < size.columns; ++i) {
        for (std::int32_t r = 0; r < size.rows; ++r) {
            sink.add({r, r % 2 == 0 ? i : size.columns - 1 - i});
        }
        sink.endGroup();
    }
}

}  // namespace beatpad
