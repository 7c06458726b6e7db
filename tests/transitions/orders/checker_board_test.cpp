/*
 * Checks the two-group checkerboard order, both as a picture of group numbers and as the exact
 * cell lists. A cell belongs to the first group when its row and column add up to an odd number,
 * and to the second otherwise.
 */
#include "transitions/orders/checker_board_groups.h"

#include <gtest/gtest.h>

#include <string>

#include "order_test_support.h"

namespace beatpad {
namespace {

using testing::ListedOrder;
using Listed = ListedOrder<NoOrderOptions>;

struct PictureCase {
    std::int32_t columns;
    std::int32_t rows;
    std::string picture;
};

TEST(CheckerBoardOrder, OddCellsStartBeforeEvenOnes) {
    const PictureCase cases[] = {
        {5, 3,
         "2 1 2 1 2\n"
         "1 2 1 2 1\n"
         "2 1 2 1 2\n"},
        {5, 1, "2 1 2 1 2\n"},
        {1, 3, "2\n1\n2\n"},
        {2, 2,
         "1 2\n"
         "2 1\n"},
        {1, 1, "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        const Listed grid(checkerBoardGroups, c.columns, c.rows);
        EXPECT_EQ(grid.picture(), c.picture);
    }
}

TEST(CheckerBoardOrder, ListsRunColumnByColumnFromTheLeftEachFromTheBottom) {
    EXPECT_EQ(Listed(checkerBoardGroups, 5, 3).text(),
              "1: 1,0 0,1 2,1 1,2 0,3 2,3 1,4\n"
              "2: 0,0 2,0 1,1 0,2 2,2 1,3 0,4 2,4\n");
}

// Cell 0,0 has the even sum 0, so it would be in the second group; with the odd list gone, its
// group is numbered 1.
TEST(CheckerBoardOrder, SingleBlockMakesOneGroupBecauseTheEmptyOddListIsDropped) {
    EXPECT_EQ(Listed(checkerBoardGroups, 1, 1).text(), "1: 0,0\n");
}

}  // namespace
}  // namespace beatpad
