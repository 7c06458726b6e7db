/*
 * Tests when a pointer press and release count as a click on a button, and how a held button is
 * tinted. The tests work on a scene with two buttons that write to a shared journal, clicks, when
 * clicked. Simple gestures go through the scene's press, release and tap; where several events
 * must fall into one frame, the test begins the frame, feeds the events in order and then
 * processes the buttons once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/pointer_blocker.h"
#include "support/ui_scene.h"

namespace beatpad {
namespace {

using testing::TwoButtons;
using Journal = std::vector<std::string>;

// A point that touches neither button.
constexpr glm::vec2 kOutside{20.0f, 20.0f};

TEST(ButtonClick, DownAndUpOnTheSameButtonClicksIt) {
    TwoButtons s;
    s.press(s.atLeft);
    EXPECT_TRUE(s.clicks.empty()) << "a press alone is no click";
    s.release(s.atLeft);
    EXPECT_EQ(s.clicks, Journal{"left clicked"});
}

TEST(ButtonClick, DownAndUpInOneFrameStillClick) {
    TwoButtons s;
    s.world.input().beginFrame();
    s.world.input().pressPointer(s.atRight);
    s.world.input().releasePointer(s.atRight);
    s.buttons.process(s.world);
    EXPECT_EQ(s.clicks, Journal{"right clicked"});
}

TEST(ButtonClick, UpThenDownInOneFrameEndsOnePressAndStartsAnother) {
    TwoButtons s;
    s.press(s.atLeft);
    // The release comes before the press within this frame. The order of events has to survive
    // until process: the release completes the first click, and the press leaves the button held.
    s.world.input().beginFrame();
    s.world.input().releasePointer(s.atLeft);
    s.world.input().pressPointer(s.atLeft);
    s.buttons.process(s.world);
    EXPECT_EQ(s.clicks, Journal{"left clicked"});
    EXPECT_TRUE(s.left.pressed());
    s.release(s.atLeft);
    EXPECT_EQ(s.clicks, (Journal{"left clicked", "left clicked"}));
}

struct MissCase {
    const char* name;
    bool downOnLeft;
    // False means the right button here, not empty space, so the release lands on a button in both
    // cases.
    bool upOnLeft;
};

class ButtonClickMisses : public ::testing::TestWithParam<MissCase> {};

TEST_P(ButtonClickMisses, NoClickUnlessDownAndUpMeetOnOneButton) {
    TwoButtons s;
    const MissCase& c = GetParam();
    s.press(c.downOnLeft ? s.atLeft : kOutside);
    s.release(c.upOnLeft ? s.atLeft : s.atRight);
    EXPECT_TRUE(s.clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonClickMisses,
                         ::testing::Values(MissCase{"DownOnOneUpOnAnother", true, false},
                                           MissCase{"DownOutsideUpOnAButton", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonClick, ASwitchedOffButtonIgnoresTheClickUntilSwitchedOnAgain) {
    TwoButtons s;
    // The two buttons are switched off in different ways, left by its interactable flag and right
    // by disabling the component. The later taps show that neither effect lasts.
    s.left.interactable = false;
    s.tap(s.atLeft);
    s.left.interactable = true;
    s.right.setEnabled(false);
    s.tap(s.atRight);
    EXPECT_TRUE(s.clicks.empty());
    s.right.setEnabled(true);
    s.tap(s.atLeft);
    s.tap(s.atRight);
    EXPECT_EQ(s.clicks, (Journal{"left clicked", "right clicked"}));
}

TEST(ButtonClick, ChangesWhileHeldDecideAtRelease) {
    TwoButtons s;
    s.press(s.atLeft);
    // Disabling ends the press, and enabling again before the release does not bring it back.
    s.left.setEnabled(false);
    s.left.setEnabled(true);
    s.release(s.atLeft);

    s.press(s.atRight);
    // The cover arrives after the press has reached the button, so only a fresh look at what lies
    // under the pointer at release can lose the click.
    SpriteRenderer& cover = s.sprite("Panel", {1.0f, 0.0f, 10.0f});
    cover.sortingOrder = 1;
    cover.object().addComponent<PointerBlocker>();
    s.release(s.atRight);
    EXPECT_TRUE(s.clicks.empty()) << "disabled or covered while held: the click is lost";
}

TEST(ButtonClick, AHeldButtonIsTintedDarkerAndRestoredOnRelease) {
    TwoButtons s;
    SpriteRenderer& sprite = *s.left.hitArea();
    // Unequal channels show that each colour channel is darkened by itself, and an alpha below 1
    // that it stays untouched.
    sprite.colour = {0.8f, 0.4f, 1.0f, 0.5f};
    s.press(s.atLeft);
    EXPECT_LT(sprite.colour.r, 0.8f);
    EXPECT_LT(sprite.colour.g, 0.4f);
    EXPECT_LT(sprite.colour.b, 1.0f);
    EXPECT_EQ(sprite.colour.a, 0.5f);
    // Releasing away from the button gives no click but must still restore the colour exactly.
    s.release(kOutside);
    EXPECT_EQ(sprite.colour, (Colour{0.8f, 0.4f, 1.0f, 0.5f}));
}

TEST(ButtonClick, AColourSetWhileHeldIsKeptOnRelease) {
    TwoButtons s;
    SpriteRenderer& sprite = *s.left.hitArea();
    s.press(s.atLeft);
    // Restoring the old colour at release would wipe out this change, so the tint may only be
    // undone if nothing else set the colour.
    sprite.colour = {0.0f, 1.0f, 0.0f, 1.0f};
    s.release(s.atLeft);
    EXPECT_EQ(sprite.colour, (Colour{0.0f, 1.0f, 0.0f, 1.0f}));
}

TEST(ButtonClick, DisablingAHeldButtonEndsItsTint) {
    TwoButtons s;
    s.press(s.atLeft);
    s.left.setEnabled(false);
    EXPECT_FALSE(s.left.pressed());
    // The colour is back as soon as the button is disabled, without waiting for a release.
    EXPECT_EQ(s.left.hitArea()->colour, Colour{});
}

TEST(ButtonClick, AButtonDestroyedWhileHeldIsForgotten) {
    TwoButtons s;
    s.press(s.atLeft);
    s.world.destroy(&s.left.object());
    // After this frame the button is gone, so s.left must not be used any more and the release has
    // to cope without it.
    s.world.runFrame(0.0);
    s.release(s.atLeft);
    EXPECT_TRUE(s.clicks.empty());
}

}  // namespace
}  // namespace beatpad
