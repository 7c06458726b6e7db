/*
 * Drives an AnimationController in a real World, one sixtieth of a second at a time, and checks
 * what it leaves on the sprite renderer and the transform. A trigger name is looked up to find a
 * state, the state picks sprites from the time spent in it and bends the rest pose by its curves,
 * and an ended state gives way to idle. Most tests share the Character fixture, whose constructor
 * already runs one frame, so frame counts and trace numbers are one ahead of what a test runs
 * itself. Expected values come from the fixture's frame rates and key times, so changing those
 * means working the tables out again.
 */
#include "platform/animation/animation_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "support/captured_log.h"

namespace beatpad {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using Lines = std::vector<std::string>;
using testing::CapturedLog;

SpriteRef sprite(const std::string& path) {
    return SpriteRef::make(Sprite{.path = path});
}

KeyframedCurve curve(std::vector<Keyframe> keys) {
    return KeyframedCurve(std::move(keys));
}

// A character resting at (1, 2) with scale 2 and a 10 degree turn: "idle" loops
// two frames at 2 per second, "left" shows three frames at 10 per second
// (0.3 s), "hop" raises it by 1 and widens it by half over 0.5 s.
struct Character {
    // Members are initialised in the order they are declared: the object is made by the world and
    // the renderer is added to the object, so these three lines have to keep their order.
    World world;
    SceneObject& object = *world.createObject("PPP");
    SpriteRenderer& renderer = object.addComponent<SpriteRenderer>();
    AnimationController* controller = nullptr;
    SpriteRef rest = sprite("rest");
    SpriteRef idle0 = sprite("idle0"), idle1 = sprite("idle1");
    SpriteRef left0 = sprite("left0"), left1 = sprite("left1"), left2 = sprite("left2");

    Character() {
        object.transform().setLocalPosition({1.0f, 2.0f, 0.0f});
        object.transform().setLocalScale({2.0f, 2.0f, 1.0f});
        object.transform().setLocalEulerAngles({0.0f, 0.0f, 10.0f});
        // Set before the controller first runs, as this is the sprite it has to bring back for a
        // state without frames.
        renderer.sprite = rest;
        AnimationState hop{.name = "hop", .frames = {}, .framesPerSecond = 12.0f, .curves = {}};
        // Curve values are relative to the rest pose: position and rotation are added, scale is
        // multiplied. At 0.25 s the height is 2 + 1 = 3 and the width 2 x 1.5 = 3.
        hop.curves.positionY = curve({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.0f}});
        hop.curves.scaleX = curve({{0.0f, 1.0f}, {0.25f, 1.5f}, {0.5f, 1.0f}});
        hop.curves.rotationZ = curve({{0.0f, 0.0f}, {0.5f, 30.0f}});
        // The object stays inactive while the controller is added and filled, so that the
        // controller starts with its states and triggers in place.
        object.setActive(false);
        controller = &object.addComponent<AnimationController>();
        controller->states = {
            {.name = "idle", .frames = {idle0, idle1}, .framesPerSecond = 2.0f, .loop = true},
            {.name = "left", .frames = {left0, left1, left2}, .framesPerSecond = 10.0f},
            hop,
        };
        // Broken names a state that is not in the list on purpose, for the test of bad triggers.
        controller->triggers.stateByTrigger = {
            {"Player_Left", "left"}, {"Hop", "hop"}, {"Broken", "nowhere"}};
        object.setActive(true);
        // Lets the controller start and enter idle; tests begin after this first frame.
        world.runFrame(kFrame);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.runFrame(kFrame);
        }
    }
};

TEST(AnimationController, StartsInTheIdleStateOnItsFirstFrame) {
    Character c;
    EXPECT_EQ(c.controller->currentState(), "idle");
    EXPECT_EQ(c.renderer.sprite, c.idle0);
}

struct FrameCase {
    int framesAfterTrigger;
    const char* state;
    int frame;  // index into left (or idle once it is back)
};

class SpriteFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SpriteFrames, ATriggerPlaysItsStateThenReturnsToIdle) {
    Character c;
    // With the frame from the constructor this is 31 frames, 0.52 s, and an idle sprite lasts 0.5
    // s. The trigger therefore has to replace idle1, not the sprite idle began with.
    c.frames(30);  // into the idle's second frame
    c.controller->fireTrigger("Player_Left");
    c.frames(GetParam().framesAfterTrigger);
    EXPECT_EQ(c.controller->currentState(), GetParam().state);
    const std::vector<SpriteRef>& shown = std::string(GetParam().state) == "left"
                                              ? std::vector{c.left0, c.left1, c.left2}
                                              : std::vector{c.idle0, c.idle1};
    EXPECT_EQ(c.renderer.sprite->path, shown[static_cast<std::size_t>(GetParam().frame)]->path);
}

// At 10 sprites a second each lasts 6 frames, so the changes fall at 6, 12 and 18. The counts stay
// one frame off these, where rounding of the summed time cannot tip the result. The row with 0
// shows that firing alone puts up the first sprite, and the last row runs 31 frames past the
// return to reach the second idle sprite.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteFrames,
                         ::testing::Values(FrameCase{0, "left", 0}, FrameCase{5, "left", 0},
                                           FrameCase{7, "left", 1}, FrameCase{13, "left", 2},
                                           FrameCase{17, "left", 2}, FrameCase{19, "idle", 0},
                                           FrameCase{19 + 31, "idle", 1}),
                         [](const auto& info) {
                             return "After" + std::to_string(info.param.framesAfterTrigger) +
                                    "Frames";
                         });

TEST(AnimationController, ALoopingStateWrapsAround) {
    Character c;
    c.frames(61);  // one more ran at start: 62 frames, 1.03 s into a 1 s loop
    EXPECT_EQ(c.controller->currentState(), "idle");
    EXPECT_EQ(c.renderer.sprite, c.idle0);
    // The state's time keeps growing over the loops, 1.03 s here and not 0.03 s; only the choice
    // of sprite wraps.
    EXPECT_NEAR(c.controller->stateTime(), 62.0f / 60.0f, 1e-4f);
}

TEST(AnimationController, FiringTheCurrentStateAgainRestartsIt) {
    Character c;
    c.controller->fireTrigger("Player_Left");
    // 15 frames are 0.25 s, still inside the 0.3 s state. Two such runs add up to 0.5 s, so the
    // state can only be playing at the end if the second trigger set its time back to zero.
    c.frames(15);
    c.controller->fireTrigger("Player_Left");
    EXPECT_EQ(c.renderer.sprite, c.left0);
    c.frames(15);
    EXPECT_EQ(c.controller->currentState(), "left");
}

TEST(AnimationController, StandsStillAtTimeScaleZero) {
    Character c;
    c.controller->fireTrigger("Player_Left");
    c.world.setTimeScale(0.0f);
    // Two seconds of frames would end the 0.3 s state many times over if its time were not scaled.
    c.frames(120);
    EXPECT_EQ(c.controller->currentState(), "left");
    EXPECT_EQ(c.renderer.sprite, c.left0);
}

TEST(AnimationController, CurvesChangeTheRestPoseAndLeavingRestoresIt) {
    Character c;
    Transform& t = c.object.transform();
    c.controller->fireTrigger("Hop");
    c.frames(15);  // 0.25 s: the top of the hop
    EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(t.localPosition().y, 3.0f, 1e-3f);
    EXPECT_NEAR(t.localScale().x, 3.0f, 1e-3f);
    EXPECT_NEAR(t.localScale().y, 2.0f, 1e-5f);
    // The rest angle is 10 and the curve is halfway to 30, so the bound leaves room for how the
    // keys are blended.
    EXPECT_GT(t.localEulerAngles().z, 15.0f);

    // Now 31 frames, 0.52 s, just past the last key at 0.5 s. The pose has to be back at its rest
    // values, not at the curve's last key, which would leave the angle at 40.
    c.frames(16);
    EXPECT_EQ(c.controller->currentState(), "idle");
    EXPECT_NEAR(t.localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(t.localScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(t.localEulerAngles().z, 10.0f, 1e-3f);
}

TEST(AnimationController, LeavingAFramesStateForOneWithoutFramesShowsTheRestSprite) {
    Character c;
    c.controller->fireTrigger("Player_Left");
    // Seven frames in, left1 is showing. No frame runs after the second trigger, so the rest
    // sprite has to come back within fireTrigger itself.
    c.frames(7);
    c.controller->fireTrigger("Hop");
    EXPECT_EQ(c.renderer.sprite, c.rest);
}

TEST(AnimationController, BadTriggersAreWarnedAboutAndChangeNothing) {
    Character c;
    // Made after the character, so the log holds the two warnings and nothing from the start. One
    // trigger is unknown, the other is known but leads to a missing state; each has its own
    // message.
    CapturedLog log;
    c.controller->fireTrigger("Player_Jump");
    c.controller->fireTrigger("Broken");
    EXPECT_EQ(c.controller->currentState(), "idle");
    EXPECT_EQ(log.printed(),
              (Lines{"warning: animation controller on 'PPP': no trigger 'Player_Jump'",
                     "warning: animation controller on 'PPP': trigger 'Broken' names no state "
                     "'nowhere'"}));
}

TEST(AnimationController, EveryTriggerIsTraced) {
    Character c;
    Lines trace;
    c.world.trace().setSink([&](std::string_view line) { trace.emplace_back(line); });
    // One frame from the constructor and these two give the 3 in the trace lines.
    c.frames(2);
    // Keeps the warning about the unknown trigger out of the test's output. That trigger is still
    // traced, so tracing does not depend on the lookup succeeding.
    CapturedLog quiet;
    c.controller->fireTrigger("Player_Left");
    c.controller->fireTrigger("Player_Jump");
    EXPECT_EQ(trace,
              (Lines{"trace: 3 trigger PPP Player_Left", "trace: 3 trigger PPP Player_Jump"}));
}

TEST(AnimationController, WithoutAnIdleStateAnEndedStateLeavesNoneAndTheRestPose) {
    CapturedLog log;
    World world;
    SceneObject& o = *world.createObject("Spinner");
    o.setActive(false);
    auto& controller = o.addComponent<AnimationController>();
    AnimationState spin{.name = "spin"};
    spin.curves.rotationZ = curve({{0.0f, 0.0f}, {0.1f, 90.0f}});
    controller.states = {spin};
    controller.triggers.stateByTrigger = {{"Spin", "spin"}};
    o.setActive(true);
    world.runFrame(kFrame);
    EXPECT_EQ(log.printed(),
              Lines{"warning: animation controller on 'Spinner': no idle state 'idle'"});
    // The spin lasts 0.1 s. One frame leaves it playing, and ten more bring it to 0.18 s, past its
    // end. With no idle to go to, the controller has no current state and the turn goes back from
    // 90 to 0.
    controller.fireTrigger("Spin");
    world.runFrame(kFrame);
    EXPECT_EQ(controller.currentState(), "spin");
    for (int i = 0; i < 10; ++i) {
        world.runFrame(kFrame);
    }
    EXPECT_EQ(controller.currentState(), "");
    EXPECT_NEAR(o.transform().localEulerAngles().z, 0.0f, 1e-4f);
}

TEST(AnimationController, ACloneStartsFromIdleWithTheSameStates) {
    Character c;
    // The original is in the middle of left when it is cloned. The clone gets the states and
    // triggers but not the playing state, and it needs a frame of its own to start in idle.
    c.controller->fireTrigger("Player_Left");
    SceneObject& copy = *c.world.clone(c.object, {0.0f, 0.0f, 0.0f});
    c.world.runFrame(kFrame);
    auto& cloned = *copy.getComponent<AnimationController>();
    EXPECT_EQ(cloned.currentState(), "idle");
    EXPECT_EQ(cloned.states.size(), 3u);
    EXPECT_EQ(cloned.triggers.stateByTrigger.size(), 3u);
}

}  // namespace
}  // namespace beatpad
