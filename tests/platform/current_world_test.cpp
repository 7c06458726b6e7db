/*
 * Checks which World is current as worlds are created, destroyed and named by a CurrentWorld
 * scope. A new world becomes current, and an ObjectRef resolves only while its own world is
 * current, so the tests read the references as a second sign of which world that is.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/world.h"

namespace beatpad {
namespace {

TEST(CurrentWorld, WorldsDestroyedOutOfCreationOrderLeaveNoFreedWorldCurrent) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    ObjectRef inSecond = second->createObject("kept");

    // Destroying the older world must leave the newer one current.
    first.reset();
    EXPECT_EQ(World::currentOrNull(), second.get());
    EXPECT_TRUE(inSecond);

    second.reset();
    EXPECT_EQ(World::currentOrNull(), nullptr);
    // Resolving looks in the current world: a freed one would be read here.
    EXPECT_FALSE(inSecond);
    EXPECT_THROW(World::current(), MissingReferenceError);
}

TEST(CurrentWorld, AScopeMakesAnOlderWorldCurrentAndRestoresTheNewerOne) {
    World older;
    ObjectRef inOlder = older.createObject("a");
    World newer;
    EXPECT_EQ(&World::current(), &newer);
    // The object still exists, but the reference is looked up in newer.
    EXPECT_FALSE(inOlder);
    {
        CurrentWorld scope(older);
        EXPECT_EQ(&World::current(), &older);
        EXPECT_TRUE(inOlder);
    }
    EXPECT_EQ(&World::current(), &newer);
    EXPECT_FALSE(inOlder);
}

TEST(CurrentWorld, AWorldDestroyedInsideAScopeNamingItStopsBeingCurrentAtOnce) {
    World outer;
    auto inner = std::make_unique<World>();
    {
        CurrentWorld scope(*inner);
        // The scope outlives its world here, so its end must not bring the freed world back as
        // current.
        inner.reset();
        EXPECT_EQ(World::currentOrNull(), &outer);
    }
    EXPECT_EQ(World::currentOrNull(), &outer);
}

}  // namespace
}  // namespace beatpad
