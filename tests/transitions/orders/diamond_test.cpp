/*
 * Checks the diamond order, which groups cells by their distance in steps from a centre cell, rows
 * and columns added. Outward starts at the centre and inward runs the same rings in reverse.
 * Pictures check ring membership, text listings check the order and repetition of cells inside a
 * ring, and a scripted draw checks how a random direction is resolved.
 */
#include "transitions/orders/diamond_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "order_test_support.h"

namespace beatpad {
namespace {

using testing::ListedOrder;
using testing::ScriptedDraws;
using testing::unexpectedDraw;

ListedOrder<DiamondOptions> setUpDiamond(std::int32_t direction, std::int32_t columns,
                                         std::int32_t rows,
                                         const RandomDraw& draw = unexpectedDraw) {
    return {diamondGroups, columns, rows, {static_cast<DiamondDirection>(direction)}, draw};
}

struct DiamondCase {
    std::int32_t direction;  // as stored, so numbers outside the enumeration fit
    std::int32_t columns;
    std::int32_t rows;
    std::string picture;
};

TEST(DiamondOrder, RingsAroundTheCentreRunOutwardOrInward) {
    const std::string inward5x3 =
        "1 2 3 2 1\n"
        "2 3 4 3 2\n"
        "1 2 3 2 1\n";
    // The centre is at column columns / 2 and row rows / 2, so 5 x 3 has it at row 1, column 2. A
    // corner is then 2 + 1 = 3 steps away and gets number 4 outward. In the 4 x 4 case the centre
    // is 2,2 and cell 0,0 is 4 steps away, while the largest radius is 3, hence the dot.
    const DiamondCase cases[] = {
        {1, 5, 3,
         "4 3 2 3 4\n"
         "3 2 1 2 3\n"
         "4 3 2 3 4\n"},
        {0, 5, 3, inward5x3},
        // Only Outward is tested for; every other number runs inward.
        {5, 5, 3, inward5x3},
        {-1, 5, 3, inward5x3},
        {1, 5, 1, "3 2 1 2 3\n"},
        {1, 1, 3, "2\n1\n2\n"},
        {1, 3, 3,
         "3 2 3\n"
         "2 1 2\n"
         "3 2 3\n"},
        // Even sizes put the centre above and right of the middle; the far
        // corner of a 4 x 4 grid lies beyond the largest ring.
        {1, 4, 4,
         "4 3 2 3\n"
         "3 2 1 2\n"
         "4 3 2 3\n"
         ". 4 3 4\n"},
        {0, 1, 1, "1\n"},
        {1, 1, 1, "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction) + " on " + std::to_string(c.columns) + "x" +
                     std::to_string(c.rows));
        EXPECT_EQ(setUpDiamond(c.direction, c.columns, c.rows).picture(), c.picture);
    }
}

TEST(DiamondOrder, RingsListTheirEdgesInTurnWithEachTipTwice) {
    // A ring's four edges advance together and neighbouring edges share a tip. In ring 2 the first
    // step yields the side tips 1,3 and 1,1 twice, and the last step does the same for 2,2 and
    // 0,2. Code that uses these groups has to expect repeated cells.
    EXPECT_EQ(setUpDiamond(1, 5, 3).text(),
              "1: 1,2\n"
              "2: 1,3 1,1 1,1 1,3 2,2 2,2 0,2 0,2\n"
              "3: 1,4 1,0 1,0 1,4 2,3 2,1 0,1 0,3\n"
              "4: 2,4 2,0 0,0 0,4\n");
    // Inward reverses the sequence of rings but leaves the order inside each ring unchanged.
    EXPECT_EQ(setUpDiamond(0, 5, 3).text(),
              "1: 2,4 2,0 0,0 0,4\n"
              "2: 1,4 1,0 1,0 1,4 2,3 2,1 0,1 0,3\n"
              "3: 1,3 1,1 1,1 1,3 2,2 2,2 0,2 0,2\n"
              "4: 1,2\n");
    EXPECT_EQ(setUpDiamond(1, 5, 1).text(),
              "1: 0,2\n"
              "2: 0,3 0,1 0,1 0,3\n"
              "3: 0,4 0,0 0,0 0,4\n");
}

TEST(DiamondOrder, RandomDirectionIsDrawnOnceAndResolvedInTheOptions) {
    ScriptedDraws draws({1});
    auto grid =
        setUpDiamond(static_cast<std::int32_t>(DiamondDirection::Random), 5, 3, draws.draw());
    // The drawn 1 is stored as Outward, so the first group is the centre cell alone.
    EXPECT_EQ(grid.options._direction, DiamondDirection::Outward);
    EXPECT_EQ(grid.groups.front(), (CellGroup{{1, 2}}));
    EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, 2}}));
}

}  // namespace
}  // namespace beatpad
