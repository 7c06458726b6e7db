/*
 * Tests the random geometry function directly, without components or a world, by passing the
 * source of its draws as an argument. Simple rules such as first or last of the range pin down
 * which pool element each draw takes, and seeded runs check that the result repeats. A slow
 * reference version that erases from a list then gives the expected groups for larger grids, both
 * sides drawing from the shared source after the same seed. The last test covers draws that fall
 * outside the pool.
 */
#include "transitions/orders/random_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "order_test_support.h"
#include "platform/random_source.h"

namespace beatpad {
namespace {

using testing::ListedOrder;

std::vector<std::size_t> groupSizes(const std::vector<CellGroup>& groups) {
    std::vector<std::size_t> sizes;
    for (const CellGroup& group : groups) {
        sizes.push_back(group.size());
    }
    return sizes;
}

// Flattens the groups in listing order, which is the order the cells were drawn in.
std::vector<GridCell> allCells(const std::vector<CellGroup>& groups) {
    std::vector<GridCell> cells;
    for (const CellGroup& group : groups) {
        cells.insert(cells.end(), group.begin(), group.end());
    }
    return cells;
}

// Gives the starting order of the pool, which the reference version below also starts from; index
// i is row i / columns, column i % columns.
std::vector<GridCell> rowMajor(std::int32_t columns, std::int32_t rows) {
    std::vector<GridCell> cells;
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            cells.push_back({r, c});
        }
    }
    return cells;
}

// As the default draw it takes the front of the pool each time, so cells come out in row-major
// order.
int firstOfRange(int min, int) {
    return min;
}

// Passed where a test seeds the shared source itself; the result then depends on the seed set just
// before.
int sharedSource(int min, int max) {
    return RandomSource::shared().range(min, max);
}

// The draw is used only while the ListedOrder is being constructed, so callers may pass a
// temporary lambda.
ListedOrder<RandomOrderOptions> setUpRandom(std::int32_t columns, std::int32_t rows,
                                            std::int32_t blocksPerGroup,
                                            const RandomDraw& draw = firstOfRange) {
    return {randomGroups, columns, rows, {blocksPerGroup}, draw};
}

TEST(RandomOrder, DefaultsToOneBlockPerGroup) {
    EXPECT_EQ(RandomOrderOptions()._blocksPerGroup, 1);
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
        {INT32_MIN, std::vector<std::size_t>(15, 1)},
        // The group ends as soon as the pool is empty.
        {INT32_MAX, {15}},
    };
    for (const auto& [blocksPerGroup, sizes] : cases) {
        SCOPED_TRACE(blocksPerGroup);
        // The extreme sizes check the limits: INT32_MIN has to be raised to one, and INT32_MAX has
        // to stop after the 15 cells there are.
        auto grid = setUpRandom(5, 3, blocksPerGroup);
        EXPECT_EQ(groupSizes(grid.groups), sizes);
    }
}

TEST(RandomOrder, TakesTheDrawnElementOfTheRowMajorPool) {
    EXPECT_EQ(allCells(setUpRandom(5, 3, 4).groups), rowMajor(5, 3));

    auto reversed = rowMajor(5, 3);
    std::reverse(reversed.begin(), reversed.end());
    // The range is half open, so max - 1 picks the last remaining cell, first 2,4 and finally 0,0.
    EXPECT_EQ(allCells(setUpRandom(5, 3, 4, [](int, int max) { return max - 1; }).groups),
              reversed);

    // Element 1 of the pool each time: the second cell, then the third...
    EXPECT_EQ(setUpRandom(3, 1, 2, [](int min, int max) { return max - min > 1 ? 1 : 0; }).text(),
              "1: 0,1 0,2\n"
              "2: 0,0\n");
}

TEST(RandomOrder, DrawsOncePerBlockFromTheShrinkingPool) {
    std::vector<std::pair<int, int>> requests;
    setUpRandom(5, 3, 4, [&](int min, int max) {
        requests.emplace_back(min, max);
        return min;
    });
    std::vector<std::pair<int, int>> expected;
    // One request per cell is expected, with the upper bound equal to the cells left, down to a
    // final (0, 1).
    for (int size = 15; size >= 1; --size) {
        expected.emplace_back(0, size);
    }
    EXPECT_EQ(requests, expected);
}

TEST(RandomOrder, FixedSeedRepeatsAPermutationOfAllBlocks) {
    RandomSource::shared().seed(7);
    auto first = setUpRandom(5, 3, 2, sharedSource);
    RandomSource::shared().seed(7);
    auto again = setUpRandom(5, 3, 2, sharedSource);
    // A different seed has to give other groups, which shows that the draws really reach the
    // result.
    RandomSource::shared().seed(8);
    auto other = setUpRandom(5, 3, 2, sharedSource);

    EXPECT_EQ(first.groups, again.groups);
    EXPECT_NE(first.groups, other.groups);
    auto cells = allCells(first.groups);
    EXPECT_NE(cells, rowMajor(5, 3));
    // The order of the cells is dropped here, so the comparison after it checks only that each
    // cell of the grid occurs exactly once.
    std::sort(cells.begin(), cells.end(), [](const GridCell& a, const GridCell& b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    EXPECT_EQ(cells, rowMajor(5, 3));
}

TEST(RandomOrder, SingleBlockMakesOneGroupForAnyGroupSize) {
    for (std::int32_t blocksPerGroup : {1, 2, 15}) {
        SCOPED_TRACE(blocksPerGroup);
        auto grid = setUpRandom(1, 1, blocksPerGroup);
        EXPECT_EQ(grid.text(), "1: 0,0\n");
    }
}

// The pool as a list of cells that each draw erases from: the plain
// statement of the order, O(n^2) in moves.
std::vector<CellGroup> erasingFromAList(std::int32_t columns, std::int32_t rows,
                                        std::int32_t blocksPerGroup, const RandomDraw& draw) {
    std::vector<GridCell> pool = rowMajor(columns, rows);
    std::vector<CellGroup> groups;
    while (!pool.empty()) {
        CellGroup& group = groups.emplace_back();
        // The size is raised to at least one, since a group that took nothing would leave the pool
        // as it is and the outer loop would never end.
        for (std::int32_t n = 0; n < std::max(blocksPerGroup, 1) && !pool.empty(); ++n) {
            // The bound is the current pool size, so the draws are the same in number and range as
            // those expected of the geometry.
            const auto i = static_cast<std::size_t>(draw(0, static_cast<int>(pool.size())));
            group.push_back(pool.at(i));
            // Erasing keeps the other cells in order, which decides what later indexes mean;
            // moving the last cell into the gap would give a different sequence.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return groups;
}

struct PoolCase {
    std::int32_t columns;
    std::int32_t rows;
    std::int32_t blocksPerGroup;
    std::uint64_t seed;
};

TEST(RandomOrder, DrawsTheSameCellsAsErasingFromAListOfThem) {
    // A 61 x 109 grid has 6649 cells, so the final case puts them all in one group, while 17 x 13
    // in groups of 40 ends with a partial group of 21. Single rows, single columns and one cell
    // cover the narrow shapes.
    const PoolCase cases[] = {
        {61, 109, 1, 1}, {61, 109, 7, 2}, {1, 300, 3, 3}, {300, 1, 1, 4},
        {2, 2, 1, 5},    {17, 13, 40, 6}, {1, 1, 1, 7},   {61, 109, 6649, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows) + " in groups of " +
                     std::to_string(c.blocksPerGroup) + ", seed " + std::to_string(c.seed));
        RandomSource::shared().seed(c.seed);
        const auto expected = erasingFromAList(c.columns, c.rows, c.blocksPerGroup, sharedSource);
        // The reference run has used up numbers, so the seed is set again to give both runs the
        // same sequence.
        RandomSource::shared().seed(c.seed);
        EXPECT_EQ(setUpRandom(c.columns, c.rows, c.blocksPerGroup, sharedSource).groups, expected);
    }
}

TEST(RandomOrder, DrawOutsideThePoolThrows) {
    // The pool has indexes 0 to 14 at the first draw, so 15 is just past the end and -1 just
    // before it; the other two are the limits of int.
    for (int drawn : {15, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(drawn);
        EXPECT_THROW(setUpRandom(5, 3, 1, [&](int, int) { return drawn; }), std::out_of_range);
    }
}

}  // namespace
}  // namespace beatpad
