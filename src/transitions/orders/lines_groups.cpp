#include "transitions/orders/lines_groups.h"

#include "platform/log.h"
#include "transitions/orders/option_randomizer.h"

namespace beatpad {

void linesGroups(GridSize size, LinesOptions& options, const RandomDraw& draw,
                 CellGroupSink& sink) {
    OptionRandomizer::ResolveRandom(options._startCorner, draw);
    OptionRandomizer::ResolveRandom(options._direction, draw);

    bool fromTop = false;
    bool fromRight = false;
    switch (options._startCorner) {
        case StartCorner::TopLeft:
            fromTop = true;
            break;
        case StartCorner::TopRight:
            fromTop = true;
            fromRight = true;
            break;
        case StartCorner::BottomLeft:
            break;
        case StartCorner::BottomRight:
            fromRight = true;
            break;
        default:
            log::info("Unknown start corner for this transition");
            return;
    }
    // Rows and columns counted from the start corner.
    const auto list = [&](std::int32_t r, std::int32_t c) {
        sink.add({fromTop ? size.rows - 1 - r : r, fromRight ? size.columns - 1 - c : c});
        sink.endGroup();
    };
    if (options._direction == LineDirection::Horizontal) {
        for (std::int32_t r = 0; r < size.rows; ++r) {
            for (std::int32_t c = 0; c < size.columns; ++c) {
                list(r, c);
            }
        }
        return;
    }
    for (std::int32_t c = 0; c < size.columns; ++c) {
        for (std::int32_t r = 0; r < size.rows; ++r) {
            list(r, c);
        }
    }
}

}  // namespace beatpad
