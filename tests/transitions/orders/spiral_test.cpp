/*
 * Tests the spiral geometry, which lists one cell per group along a path that winds inward from a
 * corner. Directions and corners are passed as the numbers that would be stored, so values outside
 * the enumerations can be tried too. Fixed cases compare pictures of the path, a sweep over small
 * grids checks that cells are neither missed nor repeated, and scripted draws fix the order in
 * which random options are resolved.
 */
#include "transitions/orders/spiral_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "order_test_support.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::ListedOrder;
using testing::ScriptedDraws;
using testing::unexpectedDraw;

// Turns the stored numbers into the enumerations: direction 0 is Clockwise, 1 CounterClockwise and
// 2 Random, while corners run from TopLeft 0 through TopRight, BottomLeft and BottomRight 3 to
// Random 4. By default a draw fails the test.
ListedOrder<SpiralOptions> setUpSpiral(std::int32_t direction, std::int32_t corner,
                                       std::int32_t columns, std::int32_t rows,
                                       const RandomDraw& draw = unexpectedDraw) {
    return {spiralGroups,
            columns,
            rows,
            {static_cast<SpiralDirection>(direction), static_cast<StartCorner>(corner)},
            draw};
}

struct SpiralCase {
    std::int32_t direction;  // both as stored, so numbers outside the
    std::int32_t corner;     // enumerations fit
    std::int32_t columns;
    std::int32_t rows;
    std::string picture;
};

TEST(SpiralOrder, WalksInwardFromTheStartCornerAlongTheEdges) {
    // Both bottom right pictures have names because the cases with unknown numbers have to produce
    // the very same paths.
    const std::string bottomRightClockwise =
        "7 8 9 10 11\n"
        "6 15 14 13 12\n"
        "5 4 3 2 1\n";
    const std::string bottomRightCounter =
        "7 6 5 4 3\n"
        "8 15 14 13 2\n"
        "9 10 11 12 1\n";
    // In the first case the path runs along the top as 1 to 5, down the right side to 7, back
    // along the bottom to 11, up to 12 and then inward through 13 to 15. Grids of a single row or
    // column check that the path ends there and does not turn back over cells it has visited.
    const SpiralCase cases[] = {
        {0, 0, 5, 3,
         "1 2 3 4 5\n"
         "12 13 14 15 6\n"
         "11 10 9 8 7\n"},
        {1, 0, 5, 3,
         "1 12 11 10 9\n"
         "2 13 14 15 8\n"
         "3 4 5 6 7\n"},
        {0, 1, 5, 3,
         "9 10 11 12 1\n"
         "8 15 14 13 2\n"
         "7 6 5 4 3\n"},
        {0, 3, 5, 3, bottomRightClockwise},
        {1, 3, 5, 3, bottomRightCounter},
        // Every direction but Clockwise turns the other way, and every corner
        // beyond the first three starts at the bottom right.
        {5, 3, 5, 3, bottomRightCounter},
        {0, 7, 5, 3, bottomRightClockwise},
        {0, -1, 5, 3, bottomRightClockwise},
        {0, 0, 1, 3, "1\n2\n3\n"},
        {0, 0, 5, 1, "1 2 3 4 5\n"},
        {1, 2, 4, 4,
         "10 9 8 7\n"
         "11 16 15 6\n"
         "12 13 14 5\n"
         "1 2 3 4\n"},
        {0, 0, 1, 1, "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction) + "/" + std::to_string(c.corner) + " on " +
                     std::to_string(c.columns) + "x" + std::to_string(c.rows));
        EXPECT_EQ(setUpSpiral(c.direction, c.corner, c.columns, c.rows).picture(), c.picture);
    }
}

TEST(SpiralOrder, BottomRightClockwiseVisitsTheDocumentedCells) {
    // The same path as the picture above, given as row and column: left along row 0 at the bottom,
    // up column 0, right along row 2 and down to 1,4 before it ends at 1,1.
    EXPECT_EQ(setUpSpiral(0, 3, 5, 3).text(),
              "1: 0,4\n2: 0,3\n3: 0,2\n4: 0,1\n5: 0,0\n6: 1,0\n7: 2,0\n8: 2,1\n9: 2,2\n"
              "10: 2,3\n11: 2,4\n12: 1,4\n13: 1,3\n14: 1,2\n15: 1,1\n");
}

TEST(SpiralOrder, EntersEveryCellExactlyOnceOnAnyGrid) {
    // Covers 36 grid sizes with two directions and four corners each, 288 spirals in all,
    // including single rows and columns.
    for (std::int32_t columns = 1; columns <= 6; ++columns) {
        for (std::int32_t rows = 1; rows <= 6; ++rows) {
            for (std::int32_t direction : {0, 1}) {
                for (std::int32_t corner : {0, 1, 2, 3}) {
                    SCOPED_TRACE(std::to_string(direction) + "/" + std::to_string(corner) + " on " +
                                 std::to_string(columns) + "x" + std::to_string(rows));
                    auto grid = setUpSpiral(direction, corner, columns, rows);
                    std::vector<GridCell> cells;
                    for (const CellGroup& group : grid.groups) {
                        // Has to hold before front() is called, which is undefined for an empty
                        // group.
                        ASSERT_EQ(group.size(), 1u);
                        cells.push_back(group.front());
                    }
                    // Sorting puts equal cells next to each other, which adjacent_find needs to
                    // detect a repeat.
                    std::sort(cells.begin(), cells.end(), [](GridCell a, GridCell b) {
                        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
                    });
                    ASSERT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
                    // The count is checked along with the repeats, since a cell visited twice
                    // could otherwise make up for one that was missed.
                    ASSERT_EQ(cells.size(), static_cast<std::size_t>(columns * rows));
                }
            }
        }
    }
}

TEST(SpiralOrder, DrawsTheDirectionBeforeTheCorner) {
    // Drawn the other way round, 3 would be out of bounds for the direction.
    ScriptedDraws draws({1, 3});
    CapturedLog log;
    auto grid = setUpSpiral(2, 4, 5, 3, draws.draw());
    // The direction is asked for in [0, 2) and gets 1, then the corner in [0, 4) and gets 3;
    // Random itself is outside both ranges.
    EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, 2}, {0, 4}}));
    EXPECT_EQ(grid.options._spiralDirection, SpiralDirection::CounterClockwise);
    EXPECT_EQ(grid.options._transitionStartCorner, StartCorner::BottomRight);
    // Both options resolve to known values, so nothing should be logged.
    EXPECT_TRUE(log.lines.empty());
}

TEST(SpiralOrder, OnlyARandomCornerCostsOneDraw) {
    ScriptedDraws draws({2});
    auto grid = setUpSpiral(0, 4, 5, 3, draws.draw());
    // The direction is already Clockwise and must not use up a number, or the only scripted one
    // would be gone before the corner is drawn.
    EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, 4}}));
    EXPECT_EQ(grid.options._transitionStartCorner, StartCorner::BottomLeft);
    // The drawn 2 is BottomLeft, so the path starts at row 0, column 0.
    EXPECT_EQ(grid.groups.front(), (CellGroup{{0, 0}}));
}

}  // namespace
}  // namespace beatpad
