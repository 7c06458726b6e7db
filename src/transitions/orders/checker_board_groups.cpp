/*
 * Goes over the grid twice, listing the cells of one parity each time.
 */
#include "transitions/orders/checker_board_groups.h"

namespace beatpad {

void checkerBoardGroups(GridSize size, NoOrderOptions&, const RandomDraw&, CellGroupSink& sink) {
    for (const int parity : {1, 0}) {
        for (std::int32_t c = 0; c < size.columns; ++c) {
            for (std::int32_t r = 0; r < size.rows; ++r) {
                if ((r + c) % 2 == parity) {
                    sink.add({r, c});
                }
            }
        }
        // In a 1 by 1 grid the odd pass adds nothing before this.
        sink.endGroup();
    }
}

}  // namespace beatpad
