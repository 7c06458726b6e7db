/*
 * Drives two buttons with several pointers and with keys, and reads the outcome from the journal
 * of clicks and from each button's pressed state. Presses are tracked by pointer id, so one
 * finger's release must not end another's press. A button runs its bindings on release, or already
 * on the press when fireOnPress is set. Keys go through the same notion of what is reachable as
 * the pointer does: a button that is covered or switched off does not answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/input_state.h"
#include "support/ui_scene.h"

namespace beatpad {
namespace {

using Journal = std::vector<std::string>;

constexpr PointerId kThumbA = 7;
constexpr PointerId kThumbB = 8;
constexpr glm::vec2 kOutside{20.0f, 20.0f};

using Pads = testing::TwoButtons;

// The four cases cross the moment of firing with the order of lifting; the outcome has to be the
// same in all of them.
struct TwoThumbsCase {
    const char* name;
    bool fireOnPress;
    bool leftLiftedFirst;
    // GoogleTest finds this by argument lookup and uses it to show the case; without it a failure
    // would print the struct's raw bytes.
    friend void PrintTo(const TwoThumbsCase& c, std::ostream* os) { *os << c.name; }
};

class TwoThumbs : public ::testing::TestWithParam<TwoThumbsCase> {};

TEST_P(TwoThumbs, EachThumbPlaysItsPadWhicheverIsLiftedFirst) {
    const TwoThumbsCase& c = GetParam();
    Pads s(c.fireOnPress);
    s.down(kThumbA, s.atLeft);
    s.down(kThumbB, s.atRight);
    EXPECT_TRUE(s.left.pressed());
    EXPECT_TRUE(s.right.pressed());
    if (c.leftLiftedFirst) {
        s.up(kThumbA, s.atLeft);
        EXPECT_TRUE(s.right.pressed()) << "the other thumb still holds its pad";
        s.up(kThumbB, s.atRight);
    } else {
        s.up(kThumbB, s.atRight);
        EXPECT_TRUE(s.left.pressed()) << "the other thumb still holds its pad";
        s.up(kThumbA, s.atLeft);
    }
    // The order of clicks follows the lifts in the release cases and the presses in the others, so
    // sorting lets all four share one expected list.
    std::sort(s.clicks.begin(), s.clicks.end());
    EXPECT_EQ(s.clicks, (Journal{"left clicked", "right clicked"}));
    EXPECT_FALSE(s.left.pressed());
    EXPECT_FALSE(s.right.pressed());
}

INSTANTIATE_TEST_SUITE_P(Lifting, TwoThumbs,
                         ::testing::Values(TwoThumbsCase{"OnReleaseLeftFirst", false, true},
                                           TwoThumbsCase{"OnReleaseRightFirst", false, false},
                                           TwoThumbsCase{"OnPressLeftFirst", true, true},
                                           TwoThumbsCase{"OnPressRightFirst", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pointers, BothThumbsDownAndUpInOneFrameClickBoth) {
    Pads s;
    // The four events are queued by hand within a single frame and processed once, so the press
    // and the release of a pointer are handled in the same pass. The clicks come out in the order
    // of the releases, right before left.
    s.world.input().beginFrame();
    s.world.input().pressPointer(s.atLeft, kThumbA);
    s.world.input().pressPointer(s.atRight, kThumbB);
    s.world.input().releasePointer(s.atRight, kThumbB);
    s.world.input().releasePointer(s.atLeft, kThumbA);
    s.buttons.process(s.world);
    EXPECT_EQ(s.clicks, (Journal{"right clicked", "left clicked"}));
}

TEST(Pointers, AFingerThatSlidesOffAButtonDoesNotClickIt) {
    Pads s;
    s.down(kThumbA, s.atLeft);
    // Both the move and the release happen away from the button, so the press ends without a
    // click.
    s.world.input().movePointer(kOutside, kThumbA);
    s.up(kThumbA, kOutside);
    EXPECT_TRUE(s.clicks.empty());
    EXPECT_FALSE(s.left.pressed());
}

TEST(Pointers, OneFingersReleaseEndsOnlyItsOwnPressOfASharedButton) {
    Pads s;
    s.down(kThumbA, s.atLeft);
    s.down(kThumbB, s.atLeft);
    // The first finger is lifted off the button and so clicks nothing. The button stays pressed
    // until the second finger, lifted over it, gives the one click.
    s.up(kThumbA, kOutside);
    EXPECT_TRUE(s.left.pressed()) << "the second finger still holds it";
    EXPECT_TRUE(s.clicks.empty());
    s.up(kThumbB, s.atLeft);
    EXPECT_EQ(s.clicks, Journal{"left clicked"});
    EXPECT_FALSE(s.left.pressed());
}

TEST(FireOnPress, RunsTheBindingsWhenThePointerGoesDownAndNotAgainWhenLifted) {
    Pads s(true);
    s.down(kMousePointer, s.atLeft);
    EXPECT_EQ(s.clicks, Journal{"left clicked"}) << "before the pointer is lifted";
    s.up(kMousePointer, s.atLeft);
    s.down(kMousePointer, s.atRight);
    // Lifting outside would cancel an ordinary click, but here the bindings already ran on the
    // press, so the right button's entry stays.
    s.up(kMousePointer, kOutside);
    EXPECT_EQ(s.clicks, (Journal{"left clicked", "right clicked"}));
}

TEST(FireOnPress, ButtonsWithoutItStillWaitForTheRelease) {
    Pads s;
    // Set on one button after construction, which shows that the flag belongs to the button and
    // does not change how its neighbour behaves.
    s.right.fireOnPress = true;
    s.down(kMousePointer, s.atLeft);
    EXPECT_TRUE(s.clicks.empty());
    s.up(kMousePointer, s.atLeft);
    EXPECT_EQ(s.clicks, Journal{"left clicked"});
}

TEST(ButtonKeys, AKeyPressesTheButtonsThatHaveItAndKeysTogetherPressEach) {
    Pads s;
    s.left.keys = {KeyCode::Left};
    s.right.keys = {KeyCode::Right, KeyCode::D};
    s.keys({KeyCode::Left});
    s.keys({KeyCode::D});
    // Neither button has this key, so it must add nothing to the journal.
    s.keys({KeyCode::Up});
    EXPECT_EQ(s.clicks, (Journal{"left clicked", "right clicked"}));
    s.clicks.clear();
    s.keys({KeyCode::Left, KeyCode::Right});
    std::sort(s.clicks.begin(), s.clicks.end());
    EXPECT_EQ(s.clicks, (Journal{"left clicked", "right clicked"}));
}

TEST(ButtonKeys, AKeyPressesOnlyTheTopmostReachableButtonThatHasIt) {
    Pads s;
    s.left.keys = {KeyCode::Escape};
    s.right.keys = {KeyCode::Escape};
    // Both buttons share the key, so the sorting layer decides: the one drawn above the other
    // takes it alone.
    s.right.hitArea()->setSortingLayerName("UI");
    s.keys({KeyCode::Escape});
    EXPECT_EQ(s.clicks, Journal{"right clicked"}) << "the one drawn on top";

    s.clicks.clear();
    s.right.setEnabled(false);
    s.keys({KeyCode::Escape});
    EXPECT_EQ(s.clicks, Journal{"left clicked"}) << "a switched-off button is passed over";

    s.clicks.clear();
    // Placed over the left button on a layer above it. With the right button still switched off,
    // no reachable button has the key, and the press is dropped instead of passing through the
    // cover.
    SpriteRenderer& cover = s.sprite("Advert", {-1.0f, 0.0f, 5.0f});
    cover.setSortingLayerName("Top");
    s.keys({KeyCode::Escape});
    EXPECT_TRUE(s.clicks.empty()) << "a button a person could not press";
}

// What blocks is a sprite that can be seen: it needs extent in both x and y and an alpha above
// zero. An alpha of 0.1 is enough to block, and a z scale of 0 makes no difference.
struct CoverCase {
    const char* name;
    glm::vec3 scale;
    float alpha;
    bool blocks;
    friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
};

class FlatCover : public ::testing::TestWithParam<CoverCase> {};

// A transition block is a sprite on the top layer with no depth (z scale 0).
TEST_P(FlatCover, AVisibleBlockTakesThePressAndANoneOrClearOneLetsItThrough) {
    const CoverCase& c = GetParam();
    // Buttons that fire on press let a single down event settle the matter: a click in the journal
    // means the block let it through.
    Pads s(true);
    SpriteRenderer& block = s.sprite("Block", {-1.0f, 0.0f, 5.0f});
    block.setSortingLayerName("Top");
    block.transform().setLocalScale(c.scale);
    block.colour.a = c.alpha;
    s.down(kMousePointer, s.atLeft);
    EXPECT_EQ(s.clicks.empty(), c.blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, FlatCover,
    ::testing::Values(CoverCase{"FlatAndVisibleCovers", {1, 1, 0}, 1.0f, true},
                      CoverCase{"FaintButVisibleCovers", {1, 1, 0}, 0.1f, true},
                      CoverCase{"TransparentLetsThrough", {1, 1, 0}, 0.0f, false},
                      CoverCase{"ScaledToNothingLetsThrough", {0, 0, 0}, 1.0f, false},
                      CoverCase{"FlatAcrossLetsThrough", {0, 1, 1}, 1.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad
