/*
 * Checks that the all-at-once order puts the whole grid into one group, or into none when a side
 * is zero or negative.
 */
#include "transitions/orders/all_at_once_groups.h"

#include <gtest/gtest.h>

#include <string>

#include "order_test_support.h"

namespace beatpad {
namespace {

using testing::ListedOrder;
using Listed = ListedOrder<NoOrderOptions>;

TEST(AllAtOnceOrder, OneGroupHoldsEveryCellRowByRowFromTheBottomLeft) {
    // Cells read as row,column with row 0 at the bottom: three columns by two rows end at 1,2.
    EXPECT_EQ(Listed(allAtOnceGroups, 3, 2).text(), "1: 0,0 0,1 0,2 1,0 1,1 1,2\n");
    EXPECT_EQ(Listed(allAtOnceGroups, 1, 1).text(), "1: 0,0\n");
    EXPECT_EQ(Listed(allAtOnceGroups, 4, 3).picture(),
              "1 1 1 1\n"
              "1 1 1 1\n"
              "1 1 1 1\n");
}

TEST(AllAtOnceOrder, GridWithoutCellsListsNoGroup) {
    for (const GridSize size : {GridSize{0, 3}, GridSize{3, 0}, GridSize{-1, -1}}) {
        SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows));
        EXPECT_TRUE(Listed(allAtOnceGroups, size.columns, size.rows).groups.empty());
    }
}

}  // namespace
}  // namespace beatpad
