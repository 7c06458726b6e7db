/*
 * Presses the buttons that lead from scene to scene and checks when the load happens and what
 * surrounds it; a last group checks the random camera colour. A Choose covers the screen, waits
 * half a second, then loads its scene, requests an advert and asks for the uncovering, whereas a
 * SceneLoad loads at once without covering. The tests step world time to just before and just
 * after the expected moment and read the trace, the advert calls and the "ShowAD" preference.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/choose.h"
#include "app/random_camera_color.h"
#include "app/scene_load.h"
#include "app_scene.h"
#include "platform/random_source.h"

namespace beatpad {
namespace {

using testing::AppScene;
using testing::CapturedLog;
using testing::Lines;

// A chooser for scene Ch on the Menu, with the interstitial ready and the
// "ShowAD" turn armed, so that a request shows an advert.
struct ChooserFixture : AppScene {
    explicit ChooserFixture(int ch = 2) : AppScene({{"ShowAD", 1}}) {
        builders["Menu"] = [this, ch](World& w) {
            // Has to come before the lookup of "GameManager" below, which takes its AD from the
            // object made here.
            addGameManager(w);
            chooser = &w.createObject("Choose 2")->addComponent<Choose>();
            chooser->Ch = ch;
            chooser->ad = w.findActiveObject("GameManager")->getComponent<AD>();
        };
        start();
        advertising.ready.insert("Interstitial_Android");
    }
    void press() { call(*chooser, &Choose::OnCh); }

    Choose* chooser = nullptr;
};

// The load is due at 0.5 s: nothing is loaded at 0.45 s, and at 0.55 s both the scene and the
// advert have come.
TEST(Chooser, CoversLoadsHalfASecondLaterWithAnAdvertAndUncovers) {
    ChooserFixture f;
    f.press();
    EXPECT_FALSE(f.transitioner().CanTransition());
    f.run(0.45);
    EXPECT_TRUE(f.traced("scene-loaded").empty());
    EXPECT_EQ(f.traced("grid-built"), (Lines{"grid-built 1x3 Out"}));
    f.run(0.1);
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 2 Demo"}));
    EXPECT_EQ(f.advertising.shows(), (Lines{"show Interstitial_Android"}));
    f.run(0.5);
    EXPECT_TRUE(f.transitioner().CanTransition());
    EXPECT_EQ(f.traced("grid-built").back(), "grid-built 1x3 In");
}

TEST(Chooser, TwoQuickPressesLoadAndRequestOnce) {
    ChooserFixture f;
    f.press();
    f.run(0.2);
    f.press();
    f.run(1.0);
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 2 Demo"}));
    EXPECT_EQ(f.count("grid-built 1x3 Out"), 1u);
    EXPECT_EQ(f.advertising.shows().size(), 1u);
    // A request with "ShowAD" at 1 shows the advert and sets it to 0; a request at 0 arms it
    // again. A second request would therefore leave 1 here.
    EXPECT_EQ(f.preferences.getInt("ShowAD", -1), 0) << "one request, not two";
}

TEST(Chooser, TwoPressesWhoseLoadsFallDueInOneLongFrameLoadAndRequestOnce) {
    ChooserFixture f;
    // Frames as long as the engine lets them be: the two delayed loads, 0.2 s
    // apart, come due in the same frame, before the scene has changed.
    f.press();
    // The presses at 0 s and 0.2 s would load at 0.5 s and 0.7 s. The frames end at 0.2, 0.45 and
    // 0.7 s, so the last one reaches both.
    f.world.runFrame(0.2);
    f.press();
    f.world.runFrame(0.25);
    f.world.runFrame(0.25);
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 2 Demo"}));
    f.run(1.0);
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 2 Demo"}));
    // As after one press: the cover, the uncovering asked for with the load,
    // and the controller's own after the load.
    EXPECT_EQ(f.traced("grid-built"),
              (Lines{"grid-built 1x3 Out", "grid-built 1x3 In", "grid-built 1x3 In"}));
    EXPECT_EQ(f.advertising.shows().size(), 1u);
    EXPECT_EQ(f.preferences.getInt("ShowAD", -1), 0) << "one request, not two";
}

// Zero is a real scene index, not a sign that the field was never set.
TEST(Chooser, LeftAtZeroItLoadsTheFirstScene) {
    ChooserFixture f(0);
    f.press();
    f.run(0.55);
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 0 Menu"}));
}

TEST(Chooser, WithoutAnAdControllerItLoadsButDoesNotUncover) {
    ChooserFixture f;
    // Cleared after the start, so the delayed step itself meets the missing controller. The load
    // still goes through, and the step ends with one error and no advert.
    f.chooser->ad.reset();
    CapturedLog log;
    f.press();
    f.run(0.55);
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 2 Demo"}));
    EXPECT_TRUE(f.advertising.shows().empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
}

TEST(Chooser, WithoutATransitionerItSchedulesNothing) {
    AppScene f;
    f.withTransitioner = false;
    Choose* chooser = nullptr;
    f.builders["Menu"] = [&](World& w) {
        chooser = &w.createObject("Choose 1")->addComponent<Choose>();
        chooser->Ch = 1;
    };
    f.start();
    CapturedLog log;
    f.call(*chooser, &Choose::OnCh);
    // Twice the usual half second, so a load that had been scheduled would show in the trace.
    f.run(1.0);
    EXPECT_TRUE(f.traced("scene-loaded").empty());
    EXPECT_EQ(log.printed().front(),
              "error: No Transitioner was found in this scene. Make sure you place one in the "
              "scene.");
}

TEST(PlainSceneButton, LoadsAtOnceWithoutATransition) {
    AppScene f;
    SceneLoad* button = nullptr;
    f.builders["Demo"] = [&](World& w) {
        button = &w.createObject("Menu Button")->addComponent<SceneLoad>();
        button->load_code = 1;
    };
    f.start();
    f.world.scenes().load(2);
    f.run(0.5);
    f.trace.clear();
    f.call(*button, &SceneLoad::OnClick);
    // One frame is enough, as there is no covering to wait for.
    f.frame();
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 1 Pads"}));
    EXPECT_EQ(f.traced("grid-built"), (Lines{"grid-built 1x3 In"})) << "only the arrival's";
}

TEST(PlainSceneButton, LeftAtZeroItLoadsTheFirstScene) {
    AppScene f;
    f.withTransitioner = false;
    SceneLoad* button = nullptr;
    f.builders["Pads"] = [&](World& w) {
        button = &w.createObject("B")->addComponent<SceneLoad>();
    };
    f.start();
    f.world.scenes().load(1);
    f.frame();
    f.trace.clear();
    f.call(*button, &SceneLoad::OnClick);
    f.frame();
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 0 Menu"}));
}

class CameraColour : public ::testing::TestWithParam<int> {};

TEST_P(CameraColour, IsOpaqueBrightAndModeratelySaturated) {
    // The random source is shared between tests, so each case seeds it itself, and does so before
    // the start that picks the colour.
    RandomSource::shared().seed(static_cast<std::uint64_t>(GetParam()));
    AppScene f;
    f.withTransitioner = false;
    f.builders["Menu"] = [](World& w) {
        w.createObject("Main Camera Colour")->addComponent<RandomCameraColor>();
    };
    // A default-made Camera supplies the colour the scene's camera would have if the component did
    // nothing.
    Colour before = Camera().backgroundColour;
    f.start();
    Colour c = f.world.mainCamera()->backgroundColour;
    EXPECT_NE(c, before);
    // Brightness and saturation as in the HSV model: the largest channel, and the spread divided
    // by it. A maximum of 0.8 with a minimum of 0.32 gives 0.48 / 0.8 = 0.6, inside the range. The
    // small margins allow for float rounding.
    float maximum = std::max({c.r, c.g, c.b});
    float minimum = std::min({c.r, c.g, c.b});
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_GE(maximum, 0.7f - 1e-5f);
    EXPECT_LE(maximum, 0.8f + 1e-5f);
    float saturation = (maximum - minimum) / maximum;
    EXPECT_GE(saturation, 0.5f - 1e-4f);
    EXPECT_LE(saturation, 0.7f + 1e-4f);
}

// The end of Range is exclusive, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, CameraColour, ::testing::Range(1, 9),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST(CameraColourFailure, WithoutAMainCameraItStopsWithAnError) {
    // A bare World, without the scene fixture, has no main camera for the component to colour.
    World world;
    CapturedLog log;
    world.createObject("Colour")->addComponent<RandomCameraColor>();
    world.runFrame(testing::kFrame);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace beatpad
