#include "transitions/orders/transition_order_side_wipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "order_test_support.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::kEmptyQueueWarning;
using testing::LogLine;
using testing::ScriptedDraws;
using testing::SetUpOrder;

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
        SetUpOrder<TransitionOrderSideWipe> grid(
            c.columns, c.rows, [&](TransitionOrderSideWipe& o) { o._startSide = c.side; });
        EXPECT_EQ(grid.picture(), c.picture);
    }
}

TEST(SideWipeOrder, RowsListLeftToRightAndColumnsBottomToTop) {
    SetUpOrder<TransitionOrderSideWipe> top(3, 2);
    EXPECT_EQ(groupList(top.groups),
              "1: 1,0 1,1 1,2\n"
              "2: 0,0 0,1 0,2\n");
    SetUpOrder<TransitionOrderSideWipe> right(
        3, 2, [](TransitionOrderSideWipe& o) { o._startSide = StartSide::Right; });
    EXPECT_EQ(groupList(right.groups),
              "1: 0,2 1,2\n"
              "2: 0,1 1,1\n"
              "3: 0,0 1,0\n");
}

TEST(SideWipeOrder, RandomSideIsDrawnOnceAndKeptInTheField) {
    ScriptedDraws draws({3});
    SetUpOrder<TransitionOrderSideWipe> grid(
        5, 3, [](TransitionOrderSideWipe& o) { o._startSide = StartSide::Random; });
    EXPECT_EQ(grid.order._startSide, StartSide::Right);
    EXPECT_EQ(grid.picture(),
              "5 4 3 2 1\n"
              "5 4 3 2 1\n"
              "5 4 3 2 1\n");
    EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, 4}}));
}

TEST(SideWipeOrder, StoredNumberOutsideTheSidesWarnsAndQueuesNothing) {
    for (std::int32_t stored : {5, -1}) {
        SCOPED_TRACE(stored);
        CapturedLog log;
        SetUpOrder<TransitionOrderSideWipe> grid(5, 3, [&](TransitionOrderSideWipe& o) {
            o._startSide = static_cast<StartSide>(stored);
        });
        EXPECT_TRUE(grid.groups.empty());
        EXPECT_EQ(grid.picture(),
                  ". . . . .\n"
                  ". . . . .\n"
                  ". . . . .\n");
        EXPECT_EQ(log.lines,
                  (std::vector<LogLine>{
                      {LogLevel::Warning,
                       "Start side is unknown, this can happen if you've added more start sides"},
                      {LogLevel::Warning, kEmptyQueueWarning}}));
    }
}

}  // namespace
}  // namespace beatpad
