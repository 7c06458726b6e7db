/*
 * Exercises the storage helpers under the platform code: a slot table with reusable ids, two
 * allocators for raw memory and a list built of segments. The slot table tests fill a table with
 * small text values, release some and compare both the slot indexes handed out next and the
 * visiting order. The allocator tests stamp each piece through keep and read the stamps back
 * through expectApart, which has to run before the pieces are released. The list test follows one
 * list through clear, refill and swap and watches its capacity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frame_pool.h"
#include "platform/large_pages.h"
#include "platform/sanitizers.h"
#include "platform/segmented_list.h"
#include "platform/slot_table.h"

namespace beatpad {
namespace {

struct Value {
    explicit Value(std::string text, bool fail = false) : text(std::move(text)) {
        // The throw comes after text is built, so the table meets a constructor that fails
        // partway, with no Value left to destroy.
        if (fail) {
            throw std::runtime_error("refused");
        }
    }
    std::string text;
};

// Small chunks, so a few values already span several.
using Table = SlotTable<Value, 4>;

// Texts come back in slot order, so a value in a reused slot shows up at the old slot's place, not
// at the end.
std::vector<std::string> contents(Table& table) {
    std::vector<std::string> seen;
    table.forEach([&](SlotId, Value& v) { seen.push_back(v.text); });
    return seen;
}

TEST(SlotTable, ReleasedSlotsAreReusedLastFirstAndOldIdsNeverResolve) {
    Table table;
    std::vector<SlotId> ids;
    // Nine values take slots 0 to 8, which with chunks of 4 reaches into a third chunk.
    for (int i = 0; i < 9; ++i) {
        std::string text = "v";
        text += std::to_string(i);
        ids.push_back(table.emplace(text));
    }
    table.release(ids[2]);
    table.release(ids[6]);
    table.release(ids[6]);  // a second release of the same id changes nothing
    EXPECT_EQ(table.liveCount(), 7u);
    EXPECT_EQ(table.find(ids[2]), nullptr);

    // The last released slot goes first: "a" gets slot 6 and "b" slot 2. With no free slot left,
    // "c" takes the fresh index 9.
    SlotId first = table.emplace("a");
    SlotId second = table.emplace("b");
    SlotId fresh = table.emplace("c");
    EXPECT_EQ(first.index, ids[6].index);
    EXPECT_EQ(second.index, ids[2].index);
    EXPECT_EQ(fresh.index, 9u);
    EXPECT_EQ(table.find(ids[6]), nullptr) << "a reused slot keeps old ids stale";
    EXPECT_EQ(table.find(first)->text, "a");
    EXPECT_EQ(contents(table),
              (std::vector<std::string>{"v0", "v1", "b", "v3", "v4", "v5", "a", "v7", "v8", "c"}));
}

TEST(SlotTable, TheNoneIdNeverResolvesOnceSlotZeroIsReleasedOrReused) {
    Table table;
    // The first value of a new table lands in slot 0. Being the only free slot, it is also the one
    // "second" takes.
    table.release(table.emplace("first"));
    EXPECT_EQ(table.find(SlotId{}), nullptr) << "released";
    table.emplace("second");
    EXPECT_EQ(table.find(SlotId{}), nullptr) << "reused";
}

TEST(SlotTable, AConstructorThatThrowsLeavesTheFreeSlotsAsTheyWere) {
    Table table;
    SlotId a = table.emplace("a");
    SlotId b = table.emplace("b");
    table.release(a);
    table.release(b);
    // Failing twice matters: if a failed emplace used up a free slot, "c" and "d" below would not
    // get b's slot and then a's.
    EXPECT_THROW(table.emplace("x", true), std::runtime_error);
    EXPECT_THROW(table.emplace("y", true), std::runtime_error);
    EXPECT_EQ(table.liveCount(), 0u);
    EXPECT_EQ(table.emplace("c").index, b.index);
    EXPECT_EQ(table.emplace("d").index, a.index);
    EXPECT_EQ(table.emplace("e").index, 2u);
    // Both freed slots are taken by now, so this failure happens on a fresh slot, index 3, which
    // "f" must still receive.
    EXPECT_THROW(table.emplace("z", true), std::runtime_error);
    EXPECT_EQ(table.emplace("f").index, 3u) << "a failed fresh slot is not counted as used";
    EXPECT_EQ(contents(table), (std::vector<std::string>{"d", "c", "e", "f"}));
}

using Pieces = std::vector<std::pair<unsigned char*, std::size_t>>;

// Fills a new piece with its number, for expectApart to check afterwards.
void keep(Pieces& pieces, void* memory, std::size_t size) {
    auto* piece = static_cast<unsigned char*>(memory);
    // The stamp is the index the piece is about to get. memset stores only its low byte, hence the
    // matching cast in expectApart.
    std::memset(piece, static_cast<int>(pieces.size()), size);
    pieces.emplace_back(piece, size);
}

// A later piece that covers either end of an earlier one has replaced its stamp with a higher
// number. Only the first and last byte are read, so sizes must be at least 1.
void expectApart(const Pieces& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto [piece, size] = pieces[i];
        ASSERT_EQ(piece[0], static_cast<unsigned char>(i));
        ASSERT_EQ(piece[size - 1], static_cast<unsigned char>(i)) << "piece " << i << " overlaps";
    }
}

TEST(LargePages, PiecesAreAlignedSeparateAndReusedBySize) {
    // More than one region's worth, in the sizes the engine asks for.
    const std::vector<std::size_t> sizes{64 * 1024, 196 * 1024 + 8, 40 * 1024, 3000};
    Pieces pieces;
    // Each round asks for 310208 bytes, so the 24 pieces come to 1861248 bytes, all held at once.
    for (int round = 0; round < 6; ++round) {
        for (std::size_t size : sizes) {
            void* piece = large_pages::allocate(size);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece) % 16, 0u);
            keep(pieces, piece, size);
        }
    }
    expectApart(pieces);
    // Six pieces of this size are released. The set accepts whichever of them comes back, so the
    // test does not depend on their order.
    std::set<unsigned char*> released;
    for (const auto& [piece, size] : pieces) {
        if (size == sizes[1]) {
            released.insert(piece);
            large_pages::release(piece, size);
        }
    }
    auto* again = static_cast<unsigned char*>(large_pages::allocate(sizes[1]));
    if (!kAddressSanitizer) {  // the sanitizer's heap reuses memory as it likes
        EXPECT_EQ(released.count(again), 1u) << "a released piece serves the next of its size";
    }
    large_pages::release(again, sizes[1]);
    for (const auto& [piece, size] : pieces) {
        // Pieces of sizes[1] were released above, and releasing them here again would be a double
        // release.
        if (size != sizes[1]) {
            large_pages::release(piece, size);
        }
    }
}

// A type's alignment divides its size, so a block must be aligned to the
// largest power of two dividing the size it was asked for, up to the 16 bytes
// that any allocation may count on.
TEST(FramePool, BlocksAreAlignedForTheirSizeAndDoNotOverlap) {
    Pieces blocks;
    for (std::size_t size = 8; size <= 264; size += 8) {
        // The and with the two's complement keeps the lowest set bit: 24 gives 8, 48 gives 16, and
        // 64 gives 64, which is cut to 16.
        const std::size_t alignment = std::min<std::size_t>(size & (~size + 1), 16);
        for (int i = 0; i < 3; ++i) {
            void* block = frame_pool::allocate(size);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u) << "size " << size;
            keep(blocks, block, size);
        }
    }
    expectApart(blocks);
    for (const auto& [block, size] : blocks) {
        frame_pool::release(block, size);
    }
}

TEST(SegmentedList, KeepsOrderAcrossSegmentsAndItsRoomThroughClearAndSwap) {
    auto fill = [](SegmentedList<int, 4>& list, int count) {
        for (int i = 0; i < count; ++i) {
            list.push_back(i);
        }
    };
    auto items = [](const SegmentedList<int, 4>& list) {
        std::vector<int> seen;
        list.forEach([&](int v) { seen.push_back(v); });
        return seen;
    };
    SegmentedList<int, 4> list;
    fill(list, 9);
    EXPECT_EQ(items(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Nine items need three segments of 4, hence room for 12.
    EXPECT_EQ(list.capacity(), 12u);

    list.clear();
    EXPECT_TRUE(list.empty());
    // Ten items fit the 12 places kept by clear, so the capacity must not grow.
    fill(list, 10);
    EXPECT_EQ(list.capacity(), 12u);
    EXPECT_EQ(items(list).back(), 9);

    SegmentedList<int, 4> other;
    other.push_back(42);
    list.swap(other);
    EXPECT_EQ(items(list), (std::vector<int>{42}));
    EXPECT_EQ(other.size(), 10u);
    EXPECT_EQ(other.capacity(), 12u);
}

}  // namespace
}  // namespace beatpad
