/*
 * Walks the grid with two nested loops, the outer one choosing the line and the inner one running
 * along it, and closes a group after each cell. The options are resolved first, in the caller's
 * struct, because both the mirroring and the loop order depend on their concrete values.
 */
#include "transitions/orders/lines_groups.h"

#include <optional>

#include "platform/log.h"
#include "transitions/orders/corner_sides.h"
#include "transitions/orders/option_randomizer.h"

namespace beatpad {

void linesGroups(GridSize size, LinesOptions& options, const RandomDraw& draw,
                 CellGroupSink& sink) {
    // The corner is drawn before the direction, so a draw that feeds chosen numbers must supply
    // them in that order.
    OptionRandomizer::ResolveRandom(options._startCorner, draw);
    OptionRandomizer::ResolveRandom(options._direction, draw);

    const std::optional<CornerSides> corner = sidesOf(options._startCorner);
    if (!corner) {
        log::info("Unknown start corner for this transition");
        return;
    }
    const bool fromTop = corner->top;
    const bool fromRight = corner->right;
    // Rows and columns counted from the start corner.
    const auto list = [&](std::int32_t r, std::int32_t c) {
        // In a grid of 3 rows and 4 columns walked from the top right, r = 0 and c = 1 give row 2,
        // column 2.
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
