/*
 * Checks how transforms combine along a parent chain, what reparenting keeps, and how Euler angles
 * and the forward direction behave. Each test builds its objects in a World of its own, sets local
 * or world values and reads the derived ones back, comparing vectors through expectNear. The last
 * test covers object lifetime: a new object that takes over a destroyed parent's memory must not
 * inherit its children.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/world.h"

namespace beatpad {
namespace {

// Compares component by component with a tolerance of 1e-4, because rotations leave small rounding
// errors.
void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(Transform, WorldPoseFollowsParentChain) {
    World world;
    Transform& parent = world.createObject("parent")->transform();
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale({2, 2, 2});
    Transform& child = world.createObject("child", &parent)->transform();
    child.setLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0) and then
    // moved by the parent's (10, 0, 0).
    expectNear(child.position(), {10, 2, 0});
    expectNear(child.lossyScale(), {2, 2, 2});
    expectNear(child.eulerAngles(), {0, 0, 90});
}

TEST(Transform, SetParentKeepsWorldPose) {
    World world;
    Transform& camera = world.createObject("camera")->transform();
    camera.setPosition({0, 1, -10});
    // The camera is both moved and turned, so a grid that merely kept its local values would end
    // up elsewhere.
    camera.setLocalEulerAngles({0, 30, 0});
    Transform& grid = world.createObject("grid")->transform();
    grid.setPosition({3, 4, 5});
    grid.setLocalScale({2, 3, 1});
    grid.setParent(&camera);
    expectNear(grid.position(), {3, 4, 5});
    expectNear(grid.eulerAngles(), {0, 0, 0});
    expectNear(grid.lossyScale(), {2, 3, 1});
    // Going back to no parent keeps the world position too, and must take the grid off the
    // camera's list of children.
    grid.setParent(nullptr);
    expectNear(grid.position(), {3, 4, 5});
    EXPECT_EQ(camera.children().size(), 0u);
}

TEST(Transform, ForwardIsLocalZTurnedByRotation) {
    World world;
    Transform& t = world.createObject("t")->transform();
    expectNear(t.forward(), {0, 0, 1});
    t.setLocalEulerAngles({0, 90, 0});
    expectNear(t.forward(), {1, 0, 0});
}

TEST(Transform, EulerAnglesRoundTripAndWrapToPositiveDegrees) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Angles come back within one positive turn: -90 reads as 270 and 450 as 90. The last case
    // turns about three axes, so it also depends on the order in which they are applied and read.
    for (const Case& c : {Case{{0, 0, 90}, {0, 0, 90}}, Case{{0, 0, -90}, {0, 0, 270}},
                          Case{{0, 0, 450}, {0, 0, 90}}, Case{{10, 20, 30}, {10, 20, 30}}}) {
        World world;
        Transform& t = world.createObject("t")->transform();
        t.setLocalEulerAngles(c.in);
        expectNear(t.localEulerAngles(), c.out);
    }
}

TEST(Transform, ReparentingUnderOwnDescendantIsRefused) {
    World world;
    Transform& a = world.createObject("a")->transform();
    Transform& b = world.createObject("b", &a)->transform();
    // Accepting this would close a loop, a under b under a. The call leaves both links as they
    // were.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

// A destroyed parent's slot, and so its address, goes to the next object made.
TEST(Transform, ObjectInTheSlotOfADestroyedParentStartsWithNoChildren) {
    World world;
    SceneObject& parent = *world.createObject("parent");
    world.createObject("a", &parent.transform());
    world.createObject("b", &parent.transform());
    world.destroy(&parent);
    // The frame lets the destruction finish, so that the slots are free before new objects are
    // made.
    world.runFrame(0.02);

    // Released slots are reused last first: the parent's comes third.
    world.createObject("first");
    world.createObject("second");
    SceneObject& reused = *world.createObject("reused");
    ASSERT_EQ(&reused, &parent) << "the test needs the slot to be reused";
    EXPECT_TRUE(reused.transform().children().empty());
    Transform& child = world.createObject("child", &reused.transform())->transform();
    // Pointers to a or b left over from the old parent would appear here beside the new child.
    EXPECT_EQ(reused.transform().children(), std::vector<Transform*>{&child});
}

}  // namespace
}  // namespace beatpad
