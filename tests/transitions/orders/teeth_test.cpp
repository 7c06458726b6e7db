/*
 * Checks how teethGroups divides a grid into ordered groups of blocks. Each test hands a size and
 * a direction to Listed, then compares the result as a picture of group numbers or as a list of
 * the cells in each group. The last test lets a scripted draw choose the direction.
 */
#include "transitions/orders/teeth_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "order_test_support.h"

namespace beatpad {
namespace {

using testing::ListedOrder;
using testing::ScriptedDraws;
using Listed = ListedOrder<TeethOptions>;

struct TeethCase {
    std::int32_t direction;  // as stored, so numbers outside the enumeration fit
    std::int32_t columns;
    std::int32_t rows;
    // The last line of the picture is row 0, so on 5x3 the vertical "1 3 1 3 1" at the bottom
    // belongs to row 0 and "3 1 3 1 3" to row 2.
    std::string picture;
};

TEST(TeethOrder, NeighbouringLinesRunInOppositeDirections) {
    const std::string horizontal5x3 =
        "1 2 3 4 5\n"
        "5 4 3 2 1\n"
        "1 2 3 4 5\n";
    const TeethCase cases[] = {
        {0, 5, 3, horizontal5x3},
        {1, 5, 3,
         "3 1 3 1 3\n"
         "2 2 2 2 2\n"
         "1 3 1 3 1\n"},
        // Only Vertical is tested for; every other number runs horizontally.
        {5, 5, 3, horizontal5x3},
        {-1, 5, 3, horizontal5x3},
        {1, 5, 1, "1 1 1 1 1\n"},
        {0, 5, 1, "1 2 3 4 5\n"},
        {0, 1, 3, "1\n1\n1\n"},
        {1, 1, 3, "3\n2\n1\n"},
        {0, 2, 2, "2 1\n1 2\n"},
        {1, 2, 2, "2 1\n1 2\n"},
        {0, 1, 1, "1\n"},
        {1, 1, 1, "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction) + " on " + std::to_string(c.columns) + "x" +
                     std::to_string(c.rows));
        const Listed grid(teethGroups, c.columns, c.rows,
                          {static_cast<LineDirection>(c.direction)});
        EXPECT_EQ(grid.picture(), c.picture);
    }
}

// Cells are written row,column. In the horizontal 5x3 grid, group 2 holds column 1 of rows 0 and 2
// but column 3 of row 1, because that row runs backwards.
TEST(TeethOrder, GroupsListTheirBlocksLineByLine) {
    EXPECT_EQ(Listed(teethGroups, 5, 3).text(),
              "1: 0,0 1,4 2,0\n"
              "2: 0,1 1,3 2,1\n"
              "3: 0,2 1,2 2,2\n"
              "4: 0,3 1,1 2,3\n"
              "5: 0,4 1,0 2,4\n");
    EXPECT_EQ(Listed(teethGroups, 5, 3, {LineDirection::Vertical}).text(),
              "1: 0,0 2,1 0,2 2,3 0,4\n"
              "2: 1,0 1,1 1,2 1,3 1,4\n"
              "3: 2,0 0,1 2,2 0,3 2,4\n");
    EXPECT_EQ(Listed(teethGroups, 2, 2).text(),
              "1: 0,0 1,1\n"
              "2: 0,1 1,0\n");
}

// The drawn 1 becomes Vertical, which gives 3 groups on 5x3 where Horizontal would give 5.
TEST(TeethOrder, RandomDirectionIsDrawnOnceAndResolvedInTheOptions) {
    ScriptedDraws draws({1});
    const Listed grid(teethGroups, 5, 3, {LineDirection::Random}, draws.draw());
    EXPECT_EQ(grid.options._direction, LineDirection::Vertical);
    EXPECT_EQ(grid.groups.size(), 3u);
    EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, 2}}));
}

}  // namespace
}  // namespace beatpad
