/*
 * Checks when SharedHandle frees the value it shares, using a type that counts its destructions.
 * The tests cover copies, moves, self-assignment and the reuse of slots in the table behind the
 * handles.
 */
#include "platform/shared_handle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace beatpad {
namespace {

// Counts its own destruction, so a test sees exactly when the table frees it.
struct Counted {
    // Only the counter's address is kept, so the counter has to outlive all handles to the value.
    explicit Counted(int& destroyed, int value = 0) : destroyed(&destroyed), value(value) {}
    ~Counted() { ++*destroyed; }
    int* destroyed;
    int value;
};
using Handle = SharedHandle<Counted>;

TEST(SharedHandle, TheValueGoesExactlyWithItsLastHandle) {
    int destroyed = 0;
    Handle a = Handle::make(destroyed);
    Handle b = a;
    Handle c = std::move(b);
    EXPECT_EQ(b, nullptr) << "a handle moved from holds nothing";
    EXPECT_EQ(c, a);
    a = nullptr;
    EXPECT_EQ(destroyed, 0);
    c = nullptr;
    EXPECT_EQ(destroyed, 1);

    int other = 0;
    Handle d = Handle::make(destroyed);
    Handle e = Handle::make(other);
    d = e;
    EXPECT_EQ(destroyed, 2) << "the value assigned over had no other handle";
    // Both handles share one value here, so the move gives up a share but must not free it.
    e = std::move(d);
    EXPECT_EQ(other, 0) << "moving onto a handle of the same value drops one share";
    e = Handle();
    EXPECT_EQ(other, 1);
}

TEST(SharedHandle, AssigningAHandleToItselfKeepsItsValue) {
    int destroyed = 0;
    Handle a = Handle::make(destroyed, 7);
    Handle& same = a;
    a = same;
    // A move that released its target before taking from the source would lose the value here, as
    // both are the same handle.
    a = std::move(same);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(destroyed, 0);
    a = nullptr;
    EXPECT_EQ(destroyed, 1);
}

TEST(SharedHandle, FreedSlotsAreReusedAndValuesSurviveTheTableGrowing) {
    int destroyed = 0;
    auto makeMany = [&] {
        std::vector<Handle> handles;
        for (int i = 0; i < 100; ++i) {
            handles.push_back(Handle::make(destroyed, i));
        }
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(handles[static_cast<std::size_t>(i)]->value, i);
        }
    };
    makeMany();
    EXPECT_EQ(destroyed, 100);
    // Read once the first hundred are freed. The second hundred must fit into those slots, so the
    // count may not grow.
    const auto slots = Handle::slotCount();
    makeMany();
    EXPECT_EQ(destroyed, 200);
    EXPECT_EQ(Handle::slotCount(), slots);
}

}  // namespace
}  // namespace beatpad
