/*
 * Checks the corner wipe, which sweeps the grid in diagonals starting from one corner. Pictures
 * show which diagonal each cell is in, while text listings also fix the order inside a diagonal,
 * which a picture cannot show. The remaining tests cover the random corner, resolved through a
 * scripted draw, and the absence of log output.
 */
#include "transitions/orders/corner_wipe_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "order_test_support.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::ListedOrder;
using testing::ScriptedDraws;
using testing::unexpectedDraw;

struct CornerCase {
    std::int32_t corner;  // as stored, so numbers outside the enumeration fit
    std::int32_t columns;
    std::int32_t rows;
    std::string picture;
};

ListedOrder<CornerWipeOptions> setUpCornerWipe(std::int32_t corner, std::int32_t columns,
                                               std::int32_t rows,
                                               const RandomDraw& draw = unexpectedDraw) {
    // The cast lets a case pass a number that names no corner, such as 5 or -1, straight into the
    // options.
    return {cornerWipeGroups, columns, rows, {static_cast<StartCorner>(corner)}, draw};
}

TEST(CornerWipeOrder, OneGroupPerDiagonalFromTheStartCorner) {
    const std::string bottomRight5x3 =
        "7 6 5 4 3\n"
        "6 5 4 3 2\n"
        "5 4 3 2 1\n";
    // The numbers stand for top left (0), top right (1), bottom left (2) and bottom right (3).
    // Pictures have the top row first, so corner 0 has its 1 at the upper left.
    const CornerCase cases[] = {
        {0, 5, 3,
         "1 2 3 4 5\n"
         "2 3 4 5 6\n"
         "3 4 5 6 7\n"},
        {1, 5, 3,
         "5 4 3 2 1\n"
         "6 5 4 3 2\n"
         "7 6 5 4 3\n"},
        {2, 5, 3,
         "3 4 5 6 7\n"
         "2 3 4 5 6\n"
         "1 2 3 4 5\n"},
        {3, 5, 3, bottomRight5x3},
        // Every number that is no other corner wipes from the bottom right.
        {5, 5, 3, bottomRight5x3},
        {-1, 5, 3, bottomRight5x3},
        {0, 5, 1, "1 2 3 4 5\n"},
        {2, 5, 1, "1 2 3 4 5\n"},
        {1, 5, 1, "5 4 3 2 1\n"},
        {3, 5, 1, "5 4 3 2 1\n"},
        {0, 1, 3, "1\n2\n3\n"},
        {2, 1, 3, "3\n2\n1\n"},
        {0, 2, 2, "1 2\n2 3\n"},
        {3, 2, 2, "3 2\n2 1\n"},
        {0, 1, 1, "1\n"},
        {1, 1, 1, "1\n"},
        {2, 1, 1, "1\n"},
        {3, 1, 1, "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.corner) + " on " + std::to_string(c.columns) + "x" +
                     std::to_string(c.rows));
        auto grid = setUpCornerWipe(c.corner, c.columns, c.rows);
        EXPECT_EQ(grid.picture(), c.picture);
        // A grid has columns + rows - 1 diagonals, 5 + 3 - 1 = 7 here, so an extra empty group
        // would show up in this count.
        EXPECT_EQ(grid.groups.size(), static_cast<std::size_t>(c.columns + c.rows - 1));
    }
}

TEST(CornerWipeOrder, DiagonalsListTheirCellsFromTheBottomRowUp) {
    auto topLeft = setUpCornerWipe(0, 5, 3);
    EXPECT_EQ(topLeft.text(),
              "1: 2,0\n"
              "2: 1,0 2,1\n"
              "3: 0,0 1,1 2,2\n"
              "4: 0,1 1,2 2,3\n"
              "5: 0,2 1,3 2,4\n"
              "6: 0,3 1,4\n"
              "7: 0,4\n");
    auto topRight = setUpCornerWipe(1, 5, 3);
    EXPECT_EQ(topRight.text(),
              "1: 2,4\n"
              "2: 1,4 2,3\n"
              "3: 0,4 1,3 2,2\n"
              "4: 0,3 1,2 2,1\n"
              "5: 0,2 1,1 2,0\n"
              "6: 0,1 1,0\n"
              "7: 0,0\n");
}

TEST(CornerWipeOrder, RandomCornerIsDrawnOnceAndResolvedInTheOptions) {
    ScriptedDraws draws({1});
    auto grid = setUpCornerWipe(static_cast<std::int32_t>(StartCorner::Random), 5, 3, draws.draw());
    // The drawn 1 replaces Random in the options themselves, and the first group is then the top
    // right cell: row 2, column 4. The single request {0, 4} covers the four corners, its upper
    // bound being exclusive.
    EXPECT_EQ(grid.options._transitionStartCorner, StartCorner::TopRight);
    EXPECT_EQ(grid.groups.front(), (CellGroup{{2, 4}}));
    EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, 4}}));
}

TEST(CornerWipeOrder, LogsNothing) {
    CapturedLog log;
    // 9 names no corner, yet it falls back to the bottom right silently.
    for (std::int32_t corner : {0, 1, 2, 3, 9}) {
        setUpCornerWipe(corner, 5, 3);
    }
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace beatpad
