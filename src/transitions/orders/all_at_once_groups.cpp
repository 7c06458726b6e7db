#include "transitions/orders/all_at_once_groups.h"

namespace beatpad {

void allAtOnceGroups(GridSize size, NoOrderOptions&, const RandomDraw&, CellGroupSink& sink) {
    if (size.empty()) {
        return;
    }
    sink.reserve(size.cellCount());
    for (std::int32_t r = 0; r < size.rows; ++r) {
        for (std::int32_t c = 0; c < size.columns; ++c) {
            sink.add({r, c});
        }
    }
    sink.endGroup();
}

}  // namespace beatpad
