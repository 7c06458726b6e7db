#include "transitions/orders/diamond_groups.h"

#include <algorithm>
#include <cstdint>

#include "transitions/orders/option_randomizer.h"

namespace beatpad {
namespace {

void listRing(GridSize size, std::int64_t radius, CellGroupSink& sink) {
    const std::int64_t cx = size.middle.column;
    const std::int64_t cy = size.middle.row;
    const auto addIfInGrid = [&](std::int64_t x, std::int64_t y) {
        if (size.contains(x, y)) {
            sink.add({static_cast<std::int32_t>(y), static_cast<std::int32_t>(x)});
        }
    };
    if (radius == 0) {
        addIfInGrid(cx, cy);
        sink.endGroup();
        return;
    }
    // Step k of an edge lies k rows and radius - k columns from the centre;
    // the steps that reach past the grid both ways hold no cell and are
    // skipped, so a ring costs what it holds even when it is far larger than
    // the grid.
    const std::int64_t reachX = std::max(cx, size.columns - 1 - cx);
    const std::int64_t reachY = std::max(cy, size.rows - 1 - cy);
    const std::int64_t lastStep = std::min(radius, reachY);
    for (std::int64_t k = std::max<std::int64_t>(0, radius - reachX); k <= lastStep; ++k) {
        addIfInGrid(cx + radius - k, cy + k);
        addIfInGrid(cx - radius + k, cy + k);
        addIfInGrid(cx - radius + k, cy - k);
        addIfInGrid(cx + radius - k, cy - k);
    }
    sink.endGroup();
}

}  // namespace

void diamondGroups(GridSize size, DiamondOptions& options, const RandomDraw& draw,
                   CellGroupSink& sink) {
    OptionRandomizer::ResolveRandom(options._direction, draw);
    if (size.empty()) {
        return;
    }
    const std::int64_t n = std::max(size.columns, size.rows);
    for (std::int64_t i = 0; i < n; ++i) {
        listRing(size, options._direction == DiamondDirection::Outward ? i : n - 1 - i, sink);
    }
}

}  // namespace beatpad
