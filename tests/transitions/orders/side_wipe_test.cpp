/*
 * Tests the side wipe geometry by listing its groups for small grids and comparing them with drawn
 * pictures or cell lists. In a picture each cell shows the number of its group, counted from 1,
 * and a dot means that no group has it. Scripted draws check how a random side is resolved, and a
 * captured log checks the warning for an unknown one.
 */
#include "transitions/orders/side_wipe_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "order_test_support.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::ListedOrder;
using testing::LogLine;
using testing::ScriptedDraws;
using Listed = ListedOrder<SideWipeOptions>;

// One start side and grid size with the picture expected for them, its top row written first.
struct SideCase {
    StartSide side;
    std::int32_t columns;
    std::int32_t rows;
    std::string picture;
};

TEST(SideWipeOrder, SweepsFromTheStartSideToTheOppositeOne) {
    const SideCase cases[] = {
        {StartSide::Top, 5, 3,
         "1 1 1 1 1\n"
         "2 2 2 2 2\n"
         "3 3 3 3 3\n"},
        {StartSide::Right, 5, 3,
         "5 4 3 2 1\n"
         "5 4 3 2 1\n"
         "5 4 3 2 1\n"},
        {StartSide::Bottom, 5, 3,
         "3 3 3 3 3\n"
         "2 2 2 2 2\n"
         "1 1 1 1 1\n"},
        {StartSide::Left, 5, 3,
         "1 2 3 4 5\n"
         "1 2 3 4 5\n"
         "1 2 3 4 5\n"},
        {StartSide::Top, 5, 1, "1 1 1 1 1\n"},
        {StartSide::Left, 5, 1, "1 2 3 4 5\n"},
        {StartSide::Right, 1, 3, "1\n1\n1\n"},
        {StartSide::Bottom, 1, 3, "3\n2\n1\n"},
        {StartSide::Top, 2, 2, "1 1\n2 2\n"},
        {StartSide::Right, 2, 2, "2 1\n2 1\n"},
        {StartSide::Left, 1, 1, "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.side)) + " on " + std::to_string(c.columns) +
                     "x" + std::to_string(c.rows));
        // No draw is passed, so a fixed side that asked for a random number would fail the test.
        const Listed grid(sideWipeGroups, c.columns, c.rows, {c.side});
        EXPECT_EQ(grid.picture(), c.picture);
    }
}

TEST(SideWipeOrder, RowsListLeftToRightAndColumnsBottomToTop) {
    // Rows are numbered from the bottom, so the default Top wipe on two rows starts with row 1.
    EXPECT_EQ(Listed(sideWipeGroups, 3, 2).text(),
              "1: 1,0 1,1 1,2\n"
              "2: 0,0 0,1 0,2\n");
    // From the right, column 2 comes first, and each column lists row 0 before row 1.
    EXPECT_EQ(Listed(sideWipeGroups, 3, 2, {StartSide::Right}).text(),
              "1: 0,2 1,2\n"
              "2: 0,1 1,1\n"
              "3: 0,0 1,0\n");
}

TEST(SideWipeOrder, RandomSideIsDrawnOnceAndResolvedInTheOptions) {
    // Only one number is scripted, so a second draw would fail; 3 is Right.
    ScriptedDraws draws({3});
    const Listed grid(sideWipeGroups, 5, 3, {StartSide::Random}, draws.draw());
    EXPECT_EQ(grid.options._startSide, StartSide::Right);
    EXPECT_EQ(grid.picture(),
              "5 4 3 2 1\n"
              "5 4 3 2 1\n"
              "5 4 3 2 1\n");
    // The range [0, 4) covers the four sides and leaves out 4, which is Random itself.
    EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, 4}}));
}

TEST(SideWipeOrder, StoredNumberOutsideTheSidesWarnsAndListsNothing) {
    // The values lie on either side of the valid numbers 0 to 4.
    for (std::int32_t stored : {5, -1}) {
        SCOPED_TRACE(stored);
        // Created anew for each value, so the warning of the first one is not counted again for
        // the second.
        CapturedLog log;
        const Listed grid(sideWipeGroups, 5, 3, {static_cast<StartSide>(stored)});
        EXPECT_TRUE(grid.groups.empty());
        EXPECT_EQ(grid.picture(),
                  ". . . . .\n"
                  ". . . . .\n"
                  ". . . . .\n");
        EXPECT_EQ(
            log.lines,
            (std::vector<LogLine>{
                {LogLevel::Warning,
                 "Start side is unknown, this can happen if you've added more start sides"}}));
    }
}

}  // namespace
}  // namespace beatpad
