/*
 * Holds or taps keys in a simulated scene, steps its frames and checks what two groups of debug
 * keys do. The time-scale tests run one table of held keys against two component types, through a
 * fixture template that varies nothing but the component it adds. The transition tests tap keys at
 * a YourGameLogic and follow the outcome through the transitioner's CanTransition and the traced
 * lines for built grids and loaded scenes. An input must be set before the frame that is meant to
 * see it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/time_scale_keys.h"
#include "app/your_game_logic.h"
#include "app_scene.h"

namespace beatpad {
namespace {

using testing::AppScene;
using testing::CapturedLog;
using testing::Lines;

struct TimeScaleCase {
    const char* name;
    std::vector<KeyCode> held;
    float expected;
};

// googletest finds this by argument-dependent lookup, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const TimeScaleCase& c, std::ostream* os) {
    *os << c.name;
}

template <class Keys>
struct TimeScaleFixture : AppScene {
    TimeScaleFixture() {
        withTransitioner = false;
        builders["Menu"] = [](World& w) { w.createObject("Debug Keys")->addComponent<Keys>(); };
        start();
        // 0.5 is none of the scales the keys set (0, 0.3 and 1), so reading it back proves that no
        // key wrote a scale.
        world.setTimeScale(0.5f);
    }
};

template <class Keys>
void expectTimeScale(const TimeScaleCase& c) {
    TimeScaleFixture<Keys> f;
    for (KeyCode k : c.held) {
        f.hold(k);
    }
    f.frame();
    EXPECT_FLOAT_EQ(f.world.time().timeScale, c.expected);
    for (KeyCode k : c.held) {
        f.release(k);
    }
    // A further frame with nothing held shows that letting go does not restore the 0.5 from
    // before.
    f.frame();
    EXPECT_FLOAT_EQ(f.world.time().timeScale, c.expected) << "released keys keep the scale";
}

class TimeScaleKeysTable : public ::testing::TestWithParam<TimeScaleCase> {};

TEST_P(TimeScaleKeysTable, T) {
    expectTimeScale<T>(GetParam());
}
TEST_P(TimeScaleKeysTable, TheWorld) {
    expectTimeScale<TheWorld>(GetParam());
}

// With several keys held, E beats W and W beats Q, whatever order they went down in: W then Q
// gives 0.3, and E, W, Q gives 1.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeScaleKeysTable,
    ::testing::Values(TimeScaleCase{"None", {}, 0.5f}, TimeScaleCase{"Q", {KeyCode::Q}, 0.0f},
                      TimeScaleCase{"W", {KeyCode::W}, 0.3f},
                      TimeScaleCase{"E", {KeyCode::E}, 1.0f},
                      TimeScaleCase{"QAndE", {KeyCode::Q, KeyCode::E}, 1.0f},
                      TimeScaleCase{"WAndQ", {KeyCode::W, KeyCode::Q}, 0.3f},
                      TimeScaleCase{"All", {KeyCode::E, KeyCode::W, KeyCode::Q}, 1.0f},
                      TimeScaleCase{"Other", {KeyCode::R}, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeScaleKeys, StoppedTimeHoldsTheDelayedSteps) {
    TimeScaleFixture<T> f;
    f.hold(KeyCode::Q);
    f.frame();
    // Read after a frame with Q held, so the scale is already 0 and a whole second of frames must
    // add exactly nothing.
    double before = f.world.time().time;
    f.run(1.0);
    EXPECT_EQ(f.world.time().time, before);
}

// Menu and Pads both have the keys; T goes to Pads.
struct DriverFixture : AppScene {
    DriverFixture() {
        for (const char* scene : {"Menu", "Pads"}) {
            builders[scene] = [](World& w) {
                w.createObject("Debug Keys")->addComponent<YourGameLogic>().levelToLoad = "Pads";
            };
        }
        start();
    }
};

TEST(TransitionKeys, TheDefaultsAreTYGHAndTheDemoScene) {
    YourGameLogic logic;
    EXPECT_EQ(logic.levelToLoad, "Transition Block Demo");
    // The numbers are the ASCII codes of the lower-case letters: 116 is t, 121 is y, 103 is g and
    // 104 is h.
    EXPECT_EQ(static_cast<int>(logic._transitionOutKey), 116);
    EXPECT_EQ(static_cast<int>(logic._transitionInKey), 121);
    EXPECT_EQ(static_cast<int>(logic._transitionOutNoSceneSwitchKey), 103);
    EXPECT_EQ(static_cast<int>(logic._transitionInNoSceneSwitchKey), 104);
}

TEST(TransitionKeys, TCoversLoadsTheLevelAndUncovers) {
    DriverFixture f;
    f.tap({KeyCode::T});
    EXPECT_FALSE(f.transitioner().CanTransition());
    f.run(0.35);
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 1 Pads"}));
    f.run(0.5);
    EXPECT_TRUE(f.transitioner().CanTransition());
    EXPECT_EQ(f.traced("grid-built"), (Lines{"grid-built 1x3 Out", "grid-built 1x3 In"}));
}

// G's covering is still running when T arrives. The full second without a load shows that T is
// dropped, not queued until the transitioner is free.
TEST(TransitionKeys, TWhileATransitionRunsIsDropped) {
    DriverFixture f;
    f.tap({KeyCode::G});
    f.tap({KeyCode::T});
    f.run(1.0);
    EXPECT_TRUE(f.traced("scene-loaded").empty());
}

TEST(TransitionKeys, GCoversAndHUncovers) {
    DriverFixture f;
    f.tap({KeyCode::G});
    f.run(1.0);
    EXPECT_FALSE(f.transitioner().CanTransition()) << "covered until uncovered";
    EXPECT_EQ(f.traced("grid-built"), (Lines{"grid-built 1x3 Out"}));
    f.tap({KeyCode::H});
    f.run(0.5);
    EXPECT_TRUE(f.transitioner().CanTransition());
    EXPECT_EQ(f.traced("grid-built"), (Lines{"grid-built 1x3 Out", "grid-built 1x3 In"}));
}

TEST(TransitionKeys, OneRequestAFrameTheEarlierKeyWinning) {
    DriverFixture f;
    // H is listed first, yet G wins: the order in which the component tests its keys decides, not
    // the order of the list.
    f.tap({KeyCode::H, KeyCode::G});
    f.run(1.0);
    EXPECT_EQ(f.traced("grid-built"), (Lines{"grid-built 1x3 Out"})) << "G only; no uncovering";
    EXPECT_FALSE(f.transitioner().CanTransition());
}

TEST(TransitionKeys, YReleasesAnUncoveringThatHolds) {
    DriverFixture f;
    // Must be off before T is tapped, or the uncovering would follow the load by itself and Y
    // would have nothing to release.
    f.transitioner()._automaticallyTransitionIn = false;
    f.tap({KeyCode::T, KeyCode::Y});
    f.run(1.5);
    ASSERT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 1 Pads"}));
    EXPECT_FALSE(f.transitioner().CanTransition()) << "a Y before the load is forgotten";
    f.tap({KeyCode::Y});
    f.run(0.5);
    EXPECT_TRUE(f.transitioner().CanTransition());
}

TEST(TransitionKeys, WithoutATransitionerEachKeyLogsItsError) {
    AppScene f;
    f.withTransitioner = false;
    f.builders["Menu"] = [](World& w) {
        w.createObject("Debug Keys")->addComponent<YourGameLogic>();
    };
    f.start();
    // Capturing begins after start, so the two lines counted below come from the single tap of G.
    CapturedLog log;
    f.tap({KeyCode::G});
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.printed()[0],
              "error: No Transitioner was found in this scene. Make sure you place one in the "
              "scene.");
}

}  // namespace
}  // namespace beatpad
