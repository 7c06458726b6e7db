/*
 * Tests the random order component through a complete grid setup, looking at the groups of cells
 * it queues. Most tests put a ScopedRandomDraw in place first, so the draws follow a fixed rule,
 * and then call setUpRandom; the seed test leaves the shared source in charge instead. The helpers
 * reduce the groups to their sizes or to one flat list of cells, which is compared with the
 * row-major order of the grid.
 */
#include "transitions/orders/transition_order_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "order_test_support.h"
#include "platform/random_source.h"
#include "transitions/orders/random_draw.h"

namespace beatpad {
namespace {

using testing::SetUpOrder;

std::vector<std::size_t> groupSizes(const std::vector<CellGroup>& groups) {
    std::vector<std::size_t> sizes;
    for (const CellGroup& group : groups) {
        sizes.push_back(group.size());
    }
    return sizes;
}

// Joins the groups in queue order, so the result is the order in which cells were drawn, whatever
// the group size.
std::vector<GridCell> allCells(const std::vector<CellGroup>& groups) {
    std::vector<GridCell> cells;
    for (const CellGroup& group : groups) {
        cells.insert(cells.end(), group.begin(), group.end());
    }
    return cells;
}

// Lists the cells as the pool starts out: row 0 from left to right, then row 1, and so on.
std::vector<GridCell> rowMajor(std::int32_t columns, std::int32_t rows) {
    std::vector<GridCell> cells;
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            cells.push_back({r, c});
        }
    }
    return cells;
}

SetUpOrder<TransitionOrderRandom> setUpRandom(std::int32_t columns, std::int32_t rows,
                                              std::int32_t blocksPerGroup) {
    // The group size is set in the callback, since the order needs it before its groups are built.
    return SetUpOrder<TransitionOrderRandom>(
        columns, rows, [&](TransitionOrderRandom& o) { o._blocksPerGroup = blocksPerGroup; });
}

TEST(RandomOrder, DefaultsToOneBlockPerGroup) {
    EXPECT_EQ(TransitionOrderRandom()._blocksPerGroup, 1);
}

TEST(RandomOrder, FillsEveryGroupButTheLastWithBlocksPerGroupBlocks) {
    const std::pair<std::int32_t, std::vector<std::size_t>> cases[] = {
        {1, std::vector<std::size_t>(15, 1)},
        {4, {4, 4, 4, 3}},
        {5, {5, 5, 5}},
        {15, {15}},
        {20, {15}},
        // Fewer than one block per group counts as one.
        {0, std::vector<std::size_t>(15, 1)},
        {-3, std::vector<std::size_t>(15, 1)},
    };
    // Group sizes do not depend on which cells are drawn, so taking the first one each time is
    // enough.
    ScopedRandomDraw first([](int min, int) { return min; });
    for (const auto& [blocksPerGroup, sizes] : cases) {
        SCOPED_TRACE(blocksPerGroup);
        // With 15 cells and 4 per group, three groups fill up and the last takes the remaining 3;
        // with 20 per group a single group holds all 15.
        auto grid = setUpRandom(5, 3, blocksPerGroup);
        EXPECT_EQ(groupSizes(grid.groups), sizes);
    }
}

TEST(RandomOrder, TakesTheDrawnElementOfTheRowMajorPool) {
    {
        ScopedRandomDraw first([](int min, int) { return min; });
        auto grid = setUpRandom(5, 3, 4);
        EXPECT_EQ(allCells(grid.groups), rowMajor(5, 3));
    }
    {
        // Bounds are half open, so max - 1 is the last cell left in the pool and the grid comes
        // out back to front.
        ScopedRandomDraw last([](int, int max) { return max - 1; });
        auto grid = setUpRandom(5, 3, 4);
        auto reversed = rowMajor(5, 3);
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(allCells(grid.groups), reversed);
    }
    {
        // Element 1 of the pool each time: the second cell, then the third...
        ScopedRandomDraw second([](int min, int max) { return max - min > 1 ? 1 : 0; });
        // The pool is 0,0 0,1 0,2. Index 1 takes 0,1 and then 0,2, which has moved up; the last
        // draw has one cell left and must take index 0.
        auto grid = setUpRandom(3, 1, 2);
        EXPECT_EQ(groupList(grid.groups),
                  "1: 0,1 0,2\n"
                  "2: 0,0\n");
    }
}

TEST(RandomOrder, DrawsOncePerBlockFromTheShrinkingPool) {
    std::vector<std::pair<int, int>> requests;
    ScopedRandomDraw record([&](int min, int max) {
        requests.emplace_back(min, max);
        return min;
    });
    // Only the recorded bounds matter here: (0, 15), (0, 14) and so on to (0, 1), so the last cell
    // costs a draw as well.
    setUpRandom(5, 3, 4);
    std::vector<std::pair<int, int>> expected;
    for (int size = 15; size >= 1; --size) {
        expected.emplace_back(0, size);
    }
    EXPECT_EQ(requests, expected);
}

TEST(RandomOrder, FixedSeedRepeatsAPermutationOfAllBlocks) {
    RandomSource::shared().seed(7);
    auto first = setUpRandom(5, 3, 2);
    // Reseeding restarts the sequence; without it the second grid would continue where the first
    // stopped.
    RandomSource::shared().seed(7);
    auto again = setUpRandom(5, 3, 2);
    RandomSource::shared().seed(8);
    auto other = setUpRandom(5, 3, 2);

    EXPECT_EQ(first.groups, again.groups);
    EXPECT_NE(first.groups, other.groups);
    auto cells = allCells(first.groups);
    EXPECT_NE(cells, rowMajor(5, 3));
    // Sorting by row and column brings any permutation of the grid back to row-major order, so a
    // missing or repeated cell shows up in the last comparison.
    std::sort(cells.begin(), cells.end(), [](const GridCell& a, const GridCell& b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    EXPECT_EQ(cells, rowMajor(5, 3));
}

TEST(RandomOrder, SingleBlockMakesOneGroupForAnyGroupSize) {
    for (std::int32_t blocksPerGroup : {1, 2, 15}) {
        SCOPED_TRACE(blocksPerGroup);
        // The one request is for [0, 1), which leaves only index 0, so no seed or scripted draw is
        // needed.
        auto grid = setUpRandom(1, 1, blocksPerGroup);
        EXPECT_EQ(groupList(grid.groups), "1: 0,0\n");
    }
}

}  // namespace
}  // namespace beatpad
