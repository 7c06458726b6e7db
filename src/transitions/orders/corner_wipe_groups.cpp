#include "transitions/orders/corner_wipe_groups.h"

#include <algorithm>
#include <cstdint>

#include "transitions/orders/corner_sides.h"
#include "transitions/orders/option_randomizer.h"

namespace beatpad {
namespace {

// Walks d from first by step until it reaches end, which it never visits.
// The cell of diagonal d in row y has column d - y on anti-diagonals and
// d + y on the others; only the rows whose column lies in the grid are
// visited, so a long thin grid costs its cells, not its diagonals times its
// rows.
void listDiagonals(GridSize size, bool antiDiagonals, std::int64_t first, std::int64_t end,
                   std::int64_t step, CellGroupSink& sink) {
    const std::int64_t columns = size.columns;
    const std::int64_t rows = size.rows;
    for (std::int64_t d = first; d != end; d += step) {
        const std::int64_t low = std::max<std::int64_t>(0, antiDiagonals ? d - columns + 1 : -d);
        const std::int64_t high = std::min(rows, antiDiagonals ? d + 1 : columns - d);
        for (std::int64_t y = low; y < high; ++y) {
            const std::int64_t x = antiDiagonals ? d - y : d + y;
            sink.add({static_cast<std::int32_t>(y), static_cast<std::int32_t>(x)});
        }
        sink.endGroup();
    }
}

}  // namespace

void cornerWipeGroups(GridSize size, CornerWipeOptions& options, const RandomDraw& draw,
                      CellGroupSink& sink) {
    OptionRandomizer::ResolveRandom(options._transitionStartCorner, draw);
    if (size.empty()) {
        return;
    }
    // Numbers that are none of the corners wipe from the bottom right.
    const CornerSides sides =
        sidesOf(options._transitionStartCorner).value_or(CornerSides{.top = false, .right = true});
    // Column + row is constant along the diagonals of the top right and the
    // bottom left, column - row along the others'; the diagonals of the left
    // corners are walked from the lowest such sum or difference up.
    const bool antiDiagonals = sides.top == sides.right;
    const std::int64_t lowest = antiDiagonals ? 0 : 1 - std::int64_t{size.rows};
    const std::int64_t highest =
        antiDiagonals ? std::int64_t{size.columns} + size.rows - 2 : size.columns - 1;
    if (sides.right) {
        listDiagonals(size, antiDiagonals, highest, lowest - 1, -1, sink);
    } else {
        listDiagonals(size, antiDiagonals, lowest, highest + 1, 1, sink);
    }
}

}  // namespace beatpad
