/*
 * Hands the grid to the sink as whole rows or whole columns, one group per line, starting from the
 * chosen side. The side is resolved in the caller's options first; the switch then picks the axis
 * and the direction of the walk.
 */
#include "transitions/orders/side_wipe_groups.h"

#include "platform/log.h"
#include "transitions/orders/option_randomizer.h"

namespace beatpad {
namespace {

// Row i of the walk is row i from the bottom, or from the top when reversed.
void listRows(GridSize size, bool fromTop, CellGroupSink& sink) {
    for (std::int32_t i = 0; i < size.rows; ++i) {
        // From the top of 4 rows, i = 0 gives row 3 and i = 3 gives row 0.
        const std::int32_t r = fromTop ? size.rows - 1 - i : i;
        sink.addRow(r, 0, size.columns);
        sink.endGroup();
    }
}

void listColumns(GridSize size, bool fromRight, CellGroupSink& sink) {
    for (std::int32_t i = 0; i < size.columns; ++i) {
        const std::int32_t c = fromRight ? size.columns - 1 - i : i;
        // Only the order of the columns is reversed; inside a group the cells run from row 0
        // upwards for either side.
        for (std::int32_t r = 0; r < size.rows; ++r) {
            sink.add({r, c});
        }
        sink.endGroup();
    }
}

}  // namespace

void sideWipeGroups(GridSize size, SideWipeOptions& options, const RandomDraw& draw,
                    CellGroupSink& sink) {
    OptionRandomizer::ResolveRandom(options._startSide, draw);
    switch (options._startSide) {
        case StartSide::Top:
            listRows(size, true, sink);
            break;
        case StartSide::Left:
            listColumns(size, false, sink);
            break;
        case StartSide::Bottom:
            listRows(size, false, sink);
            break;
        case StartSide::Right:
            listColumns(size, true, sink);
            break;
        // ResolveRandom leaves a stored number such as 7 untouched, so it ends here and the sink
        // receives no groups.
        default:
            log::warning("Start side is unknown, this can happen if you've added more start sides");
            break;
    }
}

}  // namespace beatpad
