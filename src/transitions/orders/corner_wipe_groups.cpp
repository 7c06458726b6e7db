#include "transitions/orders/corner_wipe_groups.h"

#include <algorithm>
#include <cstdint>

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
    // Column + row is constant along the diagonals of these corners, column
    // - row along the others'.
    const StartCorner corner = options._transitionStartCorner;
    const bool antiDiagonals = corner == StartCorner::TopRight || corner == StartCorner::BottomLeft;
    const std::int64_t span = std::int64_t{size.columns} + size.rows;
    switch (corner) {
        case StartCorner::TopLeft:
            listDiagonals(size, antiDiagonals, -span, span, 1, sink);
            break;
        case StartCorner::TopRight:
            listDiagonals(size, antiDiagonals, span, -1, -1, sink);
            break;
        case StartCorner::BottomLeft:
            listDiagonals(size, antiDiagonals, 0, span, 1, sink);
            break;
        default:
            listDiagonals(size, antiDiagonals, span, -span, -1, sink);
            break;
    }
}

}  // namespace beatpad
