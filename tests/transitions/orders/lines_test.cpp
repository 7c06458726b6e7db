/*
 * Checks the lines order, which gives each cell a group of its own and walks the grid row by row
 * or column by column from a start corner. Pictures therefore show the full walking sequence.
 * Other tests cover a corner number that is not valid, which gives no groups and one log line, and
 * the scripted draws that resolve a random corner and direction in a fixed sequence.
 */
#include "transitions/orders/lines_groups.h"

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
using testing::unexpectedDraw;

struct LinesCase {
    StartCorner corner;
    std::int32_t direction;  // as stored, so numbers outside the enumeration fit
    std::int32_t columns;
    std::int32_t rows;
    std::string picture;
};

// The corner is passed as its enumeration type and the direction as a raw number, because the
// picture cases only try out-of-range directions. Out-of-range corners have their own test, as
// they produce no picture.
ListedOrder<LinesOptions> setUpLines(StartCorner corner, std::int32_t direction,
                                     std::int32_t columns, std::int32_t rows,
                                     const RandomDraw& draw = unexpectedDraw) {
    return {linesGroups, columns, rows, {corner, static_cast<LineDirection>(direction)}, draw};
}

TEST(LinesOrder, WalksLineByLineFromTheStartCorner) {
    const std::string topRightVertical =
        "13 10 7 4 1\n"
        "14 11 8 5 2\n"
        "15 12 9 6 3\n";
    // Direction 0 walks rows and 1 walks columns. From the top right with direction 1, the last
    // column is numbered 1, 2, 3 downwards, and the next column to the left continues with 4.
    const LinesCase cases[] = {
        {StartCorner::TopLeft, 0, 5, 3,
         "1 2 3 4 5\n"
         "6 7 8 9 10\n"
         "11 12 13 14 15\n"},
        {StartCorner::TopRight, 1, 5, 3, topRightVertical},
        {StartCorner::BottomLeft, 1, 5, 3,
         "3 6 9 12 15\n"
         "2 5 8 11 14\n"
         "1 4 7 10 13\n"},
        {StartCorner::BottomRight, 0, 5, 3,
         "15 14 13 12 11\n"
         "10 9 8 7 6\n"
         "5 4 3 2 1\n"},
        {StartCorner::TopLeft, 1, 5, 3,
         "1 4 7 10 13\n"
         "2 5 8 11 14\n"
         "3 6 9 12 15\n"},
        {StartCorner::BottomRight, 1, 5, 3,
         "15 12 9 6 3\n"
         "14 11 8 5 2\n"
         "13 10 7 4 1\n"},
        // Only Horizontal is tested for; every other number walks columns.
        {StartCorner::TopRight, 5, 5, 3, topRightVertical},
        {StartCorner::TopRight, -1, 5, 3, topRightVertical},
        {StartCorner::TopRight, 0, 5, 1, "5 4 3 2 1\n"},
        {StartCorner::BottomLeft, 1, 5, 1, "1 2 3 4 5\n"},
        {StartCorner::TopLeft, 0, 1, 3, "1\n2\n3\n"},
        {StartCorner::TopLeft, 0, 2, 2, "1 2\n3 4\n"},
        {StartCorner::BottomRight, 1, 1, 1, "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.corner)) + "/" +
                     std::to_string(c.direction) + " on " + std::to_string(c.columns) + "x" +
                     std::to_string(c.rows));
        auto grid = setUpLines(c.corner, c.direction, c.columns, c.rows);
        EXPECT_EQ(grid.picture(), c.picture);
        // One group per cell gives 15 groups on 5 x 3.
        EXPECT_EQ(grid.groups.size(), static_cast<std::size_t>(c.columns * c.rows));
    }
}

TEST(LinesOrder, StoredCornerOutsideTheCornersSaysSoAndListsNothing) {
    for (std::int32_t stored : {5, -1}) {
        SCOPED_TRACE(stored);
        // A new capture for each number keeps the first message out of the second comparison,
        // which expects exactly one line.
        CapturedLog log;
        auto grid = setUpLines(static_cast<StartCorner>(stored), 0, 5, 3);
        EXPECT_TRUE(grid.groups.empty());
        EXPECT_EQ(
            log.lines,
            (std::vector<LogLine>{{LogLevel::Info, "Unknown start corner for this transition"}}));
    }
}

TEST(LinesOrder, DrawsTheCornerBeforeTheDirection) {
    // Drawn the other way round, 2 would be out of bounds for the direction.
    ScriptedDraws draws({2, 0});
    auto grid = setUpLines(StartCorner::Random, static_cast<std::int32_t>(LineDirection::Random), 5,
                           3, draws.draw());
    // The script gives 2 for the corner, which is BottomLeft, and 0 for the direction, which is
    // Horizontal. The walk therefore starts with 1 to 5 along the bottom row and ends with 15 at
    // the top right.
    EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, 4}, {0, 2}}));
    EXPECT_EQ(grid.options._startCorner, StartCorner::BottomLeft);
    EXPECT_EQ(grid.options._direction, LineDirection::Horizontal);
    EXPECT_EQ(grid.picture(),
              "11 12 13 14 15\n"
              "6 7 8 9 10\n"
              "1 2 3 4 5\n");
}

TEST(LinesOrder, OnlyRandomOptionsCostADraw) {
    ScriptedDraws draws({1});
    auto grid = setUpLines(StartCorner::BottomRight,
                           static_cast<std::int32_t>(LineDirection::Random), 5, 3, draws.draw());
    // The fixed corner leaves the scripted 1 for the direction, making it Vertical. A draw spent
    // on the corner would appear here as a request for {0, 4}.
    EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(grid.options._direction, LineDirection::Vertical);
}

}  // namespace
}  // namespace beatpad
