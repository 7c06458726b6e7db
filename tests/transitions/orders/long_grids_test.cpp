// Diamond rings and corner-wipe diagonals visit only the steps that can hold
// a cell. These tests hold them to the plain statement of each order, which
// walks every step of every ring or diagonal, on grids long and thin enough
// that most steps lie outside.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "order_test_support.h"
#include "transitions/orders/corner_wipe_groups.h"
#include "transitions/orders/diamond_groups.h"

namespace beatpad {
namespace {

using testing::ListedOrder;

// Rings and diagonals that miss the grid must leave no empty group, because the listed orders drop
// them too and the group vectors are compared whole.
void keep(std::vector<CellGroup>& groups, CellGroup group) {
    if (!group.empty()) {
        groups.push_back(std::move(group));
    }
}

// Reference version of the diamond order: it tries every radius below the longer side and every
// step of each ring. On 1 x 200 the centre is at row 100, so radii 101 to 199 find nothing and 101
// groups remain.
std::vector<CellGroup> everyRingStep(GridSize size, bool outward) {
    const std::int32_t cx = size.columns / 2;
    const std::int32_t cy = size.rows / 2;
    const std::int32_t n = std::max(size.columns, size.rows);
    std::vector<CellGroup> groups;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t radius = outward ? i : n - 1 - i;
        CellGroup ring;
        const auto add = [&](std::int32_t x, std::int32_t y) {
            if (size.contains(x, y)) {
                // The helper takes column then row, but a cell is stored row first.
                ring.push_back({y, x});
            }
        };
        // Radius 0 is handled apart because the loop below would add the centre four times.
        if (radius == 0) {
            add(cx, cy);
        }
        // The sequence of these four calls is part of the expected result, repeated tips included.
        // With k = 0 the first and fourth calls give the same cell, as do the second and third.
        for (std::int32_t k = 0; radius != 0 && k <= radius; ++k) {
            add(cx + radius - k, cy + k);
            add(cx - radius + k, cy + k);
            add(cx - radius + k, cy - k);
            add(cx + radius - k, cy - k);
        }
        keep(groups, std::move(ring));
    }
    return groups;
}

// Reference version of the corner wipe. Cells on a diagonal share x + y when it starts at the top
// right or bottom left, and x - y otherwise.
std::vector<CellGroup> everyDiagonalRow(GridSize size, StartCorner corner) {
    // This bound lies beyond any value a cell can have: on 5 x 3 the span is 8, while x + y ends
    // at 6 and x - y runs from -2 to 4. The surplus diagonals come out empty.
    const std::int32_t span = size.columns + size.rows;
    const bool anti = corner == StartCorner::TopRight || corner == StartCorner::BottomLeft;
    std::int32_t first = 0;
    std::int32_t end = 0;
    std::int32_t step = 1;
    switch (corner) {
        case StartCorner::TopLeft:
            first = -span, end = span;
            break;
        case StartCorner::TopRight:
            // The end is exclusive, so it has to be -1 for the diagonal d = 0, holding the bottom
            // left cell, to be visited.
            first = span, end = -1, step = -1;
            break;
        case StartCorner::BottomLeft:
            end = span;
            break;
        // Numbers that name no corner, such as the 9 used below, land here with the bottom right.
        default:
            first = span, end = -span, step = -1;
            break;
    }
    std::vector<CellGroup> groups;
    for (std::int32_t d = first; d != end; d += step) {
        CellGroup diagonal;
        // Going up from row 0 puts the cells of each diagonal in bottom-first order.
        for (std::int32_t y = 0; y < size.rows; ++y) {
            const std::int32_t x = anti ? d - y : d + y;
            if (size.contains(x, y)) {
                diagonal.push_back({y, x});
            }
        }
        keep(groups, std::move(diagonal));
    }
    return groups;
}

const GridSize kSizes[] = {{1, 200}, {200, 1}, {2, 77}, {77, 2}, {3, 64}, {64, 3},
                           {1, 1},   {4, 4},   {7, 7},  {6, 1},  {1, 6},  {9, 17}};

std::string sizeName(GridSize size) {
    return std::to_string(size.columns) + "x" + std::to_string(size.rows);
}

TEST(LongGrids, DiamondRingsHoldWhatWalkingEveryStepFinds) {
    for (const GridSize size : kSizes) {
        for (const auto direction : {DiamondDirection::Inward, DiamondDirection::Outward}) {
            SCOPED_TRACE(sizeName(size) +
                         (direction == DiamondDirection::Outward ? " Outward" : " Inward"));
            const ListedOrder<DiamondOptions> listed(diamondGroups, size.columns, size.rows,
                                                     {direction});
            // Vector equality covers the sequence of groups, the order of cells within them and
            // any repeats.
            EXPECT_EQ(listed.groups, everyRingStep(size, direction == DiamondDirection::Outward));
        }
    }
}

TEST(LongGrids, CornerWipeDiagonalsHoldWhatWalkingEveryRowFinds) {
    for (const GridSize size : kSizes) {
        for (const std::int32_t corner : {0, 1, 2, 3, 9}) {
            SCOPED_TRACE(sizeName(size) + " corner " + std::to_string(corner));
            const ListedOrder<CornerWipeOptions> listed(cornerWipeGroups, size.columns, size.rows,
                                                        {static_cast<StartCorner>(corner)});
            EXPECT_EQ(listed.groups, everyDiagonalRow(size, static_cast<StartCorner>(corner)));
        }
    }
}

}  // namespace
}  // namespace beatpad
