/*
 * Checks the two directions between view pixels and the world: buttonUnderPointer goes from a
 * pixel to a button, viewPointOf from a sprite to the pixel it appears at. The expected pixels are
 * worked out by hand from the camera's scale, so a mistake made alike in both directions still
 * shows. Each test builds its own UiScene, places buttons by world position and compares the
 * address of the button found. The scene starts with an orthographic camera, and the perspective
 * tests switch it over before they ask anything.
 */
#include "platform/ui/pointer_target.h"

#include <gtest/gtest.h>

#include "support/ui_scene.h"

namespace beatpad {
namespace {

using testing::kCentre;
using testing::UiScene;

// One world unit is 96 view pixels across and up under the scene's camera.
constexpr float kPixelsPerUnit = 96.0f;

// View y grows downwards while world y grows upwards, hence the minus sign. With the centre at
// (270, 480), world (1, 2) gives (270 + 96, 480 - 192) = (366, 288).
glm::vec2 viewPixels(glm::vec2 worldXY) {
    return kCentre + glm::vec2(worldXY.x, -worldXY.y) * kPixelsPerUnit;
}

struct HitCase {
    const char* name;
    float rotationZ;
    glm::vec3 scale;
    glm::vec2 pivot;
    glm::vec2 pointInWorld;
    bool hits;
};

// Each case turns, scales or re-pivots a sprite one unit square, then asks whether one world point
// lands on it.
class SpriteHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(SpriteHitTest, MatchesTheSpriteRectangleUnderItsTransform) {
    const HitCase& c = GetParam();
    UiScene scene;
    Button& button = scene.button("Pad");
    button.transform().setLocalEulerAngles({0.0f, 0.0f, c.rotationZ});
    button.transform().setLocalScale(c.scale);
    // 100 pixels at 100 pixels per unit make a square one unit wide, so with a middle pivot its
    // edges lie at 0.5 either way. With the pivot at (0, 0) it reaches from 0 to 1 on both axes
    // instead.
    button.hitArea()->sprite = SpriteRef::make(Sprite{
        .path = "pad.png", .width = 100, .height = 100, .pixelsPerUnit = 100.0f, .pivot = c.pivot});
    // A miss gives something other than the button's address, so one comparison serves hits and
    // misses alike.
    EXPECT_EQ(buttonUnderPointer(scene.world, viewPixels(c.pointInWorld)) == &button, c.hits);
}

constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr glm::vec3 kUnit{1.0f};

// Points sit 0.05 inside or outside an edge where they can. Turned by 45 degrees, the square's
// corners reach 0.707 along the axes, so (0.65, 0) is inside, while (0.45, 0.45) is out because
// 0.45 + 0.45 is more than 0.707. A zero scale in y leaves no area to hit, but a zero scale in z
// leaves the rectangle whole and must still be hit.
INSTANTIATE_TEST_SUITE_P(
    Orthographic, SpriteHitTest,
    ::testing::Values(
        HitCase{"centre", 0, kUnit, kMiddle, {0.0f, 0.0f}, true},
        HitCase{"inside the right edge", 0, kUnit, kMiddle, {0.45f, 0.0f}, true},
        HitCase{"beyond the right edge", 0, kUnit, kMiddle, {0.55f, 0.0f}, false},
        HitCase{"beyond the top edge", 0, kUnit, kMiddle, {0.0f, 0.55f}, false},
        HitCase{"scaled across", 0, {2, 1, 1}, kMiddle, {0.9f, 0.0f}, true},
        HitCase{"scaled across, not up", 0, {2, 1, 1}, kMiddle, {0.0f, 0.9f}, false},
        HitCase{"corner of the unturned square", 0, kUnit, kMiddle, {0.45f, 0.45f}, true},
        HitCase{"turned: corner cut off", 45, kUnit, kMiddle, {0.45f, 0.45f}, false},
        HitCase{"turned: its corner reaches out", 45, kUnit, kMiddle, {0.65f, 0.0f}, true},
        HitCase{"pivot at bottom left: up right", 0, kUnit, {0, 0}, {0.9f, 0.9f}, true},
        HitCase{"pivot at bottom left: down left", 0, kUnit, {0, 0}, {-0.1f, -0.1f}, false},
        HitCase{"flat scale", 0, {1, 0, 1}, kMiddle, {0.0f, 0.0f}, false},
        HitCase{"no depth, as a transition block", 0, {1, 1, 0}, kMiddle, {0.3f, 0.3f}, true},
        HitCase{"no depth, outside", 0, {1, 1, 0}, kMiddle, {0.55f, 0.0f}, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            // GoogleTest accepts only letters, digits and underscores in case names, so "flat
            // scale" becomes "flat_scale". Names must still differ after this. The cast is needed
            // because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(PointerTarget, OrthographicViewPointIsWhereTheSpriteAppears) {
    UiScene scene;
    Button& button = scene.button("Pad", {1.0f, 2.0f, 10.0f});
    std::optional<glm::vec2> point = viewPointOf(scene.world, *button.hitArea());
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 366.0f, 0.01f);
    EXPECT_NEAR(point->y, 288.0f, 0.01f);
    EXPECT_EQ(buttonUnderPointer(scene.world, *point), &button);
}

TEST(PointerTarget, PerspectiveRaysSpreadFromTheEye) {
    UiScene scene;
    scene.camera->orthographic = false;
    scene.camera->fieldOfView = 90.0f;
    // At distance 4 the view is 4 units up and 2.25 across from its centre,
    // so x = 2 lies 8/9 of the way to the right edge: 510 pixels.
    Button& near = scene.button("Near", {2.0f, 0.0f, 4.0f});
    // Half a unit wide, the sprite spans x from 1.75 to 2.25, which at distance 4 is pixels 480 to
    // 540. That is why 510 hits and 470 misses. At distance 8 it covers 375 to 405 instead.
    near.hitArea()->plainSize = {0.5f, 0.5f};
    std::optional<glm::vec2> point = viewPointOf(scene.world, *near.hitArea());
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 510.0f, 0.01f);
    EXPECT_NEAR(point->y, 480.0f, 0.01f);
    EXPECT_EQ(buttonUnderPointer(scene.world, {510.0f, 480.0f}), &near);
    EXPECT_EQ(buttonUnderPointer(scene.world, {470.0f, 480.0f}), nullptr);

    // Twice as far, the same sprite looks half as large and sits half as far out.
    near.transform().setPosition({2.0f, 0.0f, 8.0f});
    EXPECT_EQ(buttonUnderPointer(scene.world, {390.0f, 480.0f}), &near);
    EXPECT_EQ(buttonUnderPointer(scene.world, {510.0f, 480.0f}), nullptr);
}

TEST(PointerTarget, RaysFollowTheCameraPose) {
    UiScene scene;
    Transform& eye = scene.camera->transform();
    eye.setPosition({3.0f, 0.0f, 0.0f});
    eye.setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    Button& inFront = scene.button("In front", {3.0f, 0.0f, -10.0f});
    Button& behindTheEye = scene.button("Behind the eye", {3.0f, 0.0f, 10.0f});
    // The higher order would make this button win if things behind the camera counted, so the test
    // fails should depth be ignored.
    behindTheEye.hitArea()->sortingOrder = 1;
    EXPECT_EQ(buttonUnderPointer(scene.world, kCentre), &inFront);

    // Turned around, the camera's right is world -x.
    Button& onItsRight = scene.button("On its right", {2.0f, 0.0f, -10.0f});
    EXPECT_EQ(buttonUnderPointer(scene.world, kCentre + glm::vec2(kPixelsPerUnit, 0.0f)),
              &onItsRight);
}

TEST(PointerTarget, NothingIsHitWithoutAMainCamera) {
    UiScene scene;
    scene.button("Pad");
    // A camera that is switched off no longer counts as the main one, so both directions have to
    // cope with having no camera at all.
    scene.camera->setEnabled(false);
    EXPECT_EQ(pointerTarget(scene.world, kCentre), nullptr);
    EXPECT_FALSE(viewPointOf(scene.world,
                             *scene.world.findActiveObject("Pad")->getComponent<SpriteRenderer>()));
}

TEST(PointerTarget, ViewPointIsNoneBehindThePerspectiveCameraOrOutsideTheView) {
    UiScene scene;
    scene.camera->orthographic = false;
    Button& behind = scene.button("Behind", {0.0f, 0.0f, -5.0f});
    Button& aside = scene.button("Aside", {50.0f, 0.0f, 5.0f});
    EXPECT_FALSE(viewPointOf(scene.world, *behind.hitArea()));
    EXPECT_FALSE(viewPointOf(scene.world, *aside.hitArea()));
}

}  // namespace
}  // namespace beatpad
