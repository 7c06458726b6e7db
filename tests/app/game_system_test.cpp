/*
 * Runs a GameSystem inside a small scene and checks its sound setting, its per-frame upkeep, the X
 * and Z reset chord and the two ways out of the settings panel. Preferences are seeded before the
 * scene starts, so the component reads them as it would on a later launch. The tests then call its
 * handlers or press keys, step frames, and compare the component's fields with the store, the
 * volume, the log and the trace. The panel tests depend on timing: a handler starts a covering at
 * once, and a delayed step closes the panel or loads a scene.
 */
#include "app/game_system.h"

#include <gtest/gtest.h>

#include "app_scene.h"
#include "platform/audio.h"
#include "platform/input_state.h"
#include "platform/screen.h"
#include "platform/sprite_renderer.h"

namespace beatpad {
namespace {

using testing::AppScene;
using testing::CapturedLog;
using testing::Lines;

struct MuteFixture : AppScene {
    explicit MuteFixture(MemoryPreferencesStore::Values stored = {}) : AppScene(std::move(stored)) {
        // The builder runs inside start(), so system is null until then. It captures this, so the
        // fixture has to stay where it was built.
        builders["Menu"] = [this](World& w) { system = &addGameManager(w); };
        start();
    }
    // MuteF is the indicator for sound on and MuteT the one for sound off; the suffix gives the
    // value of the mute flag, not of the sound.
    bool soundOnShown() { return system->MuteF->activeSelf(); }
    bool soundOffShown() { return system->MuteT->activeSelf(); }
    float volume() { return world.audio().masterVolume(); }

    GameSystem* system = nullptr;
};

struct StartCase {
    const char* name;
    // Empty means that the key is left out of the store, which is a different start from a stored
    // 0 even though both must read as 0.
    std::optional<int> stored;
    int isMute;
    float volume;
    bool soundOn;
    bool soundOff;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class MuteAtStart : public ::testing::TestWithParam<StartCase> {};

// Checks the state after the first explicit frame. For 0 and 1 exactly one indicator is showing
// and the volume matches it; a value of 2 is kept in IsMute as it is.
TEST_P(MuteAtStart, FollowsTheStoredSettingEveryFrame) {
    const StartCase& c = GetParam();
    MemoryPreferencesStore::Values stored;
    if (c.stored) {
        stored["SoundIsMute"] = *c.stored;
    }
    // A volume and indicators that only a muted or unmuted setting changes.
    MuteFixture f(stored);
    f.frame();
    EXPECT_EQ(f.system->IsMute, c.isMute);
    EXPECT_EQ(f.volume(), c.volume);
    EXPECT_EQ(f.soundOnShown(), c.soundOn);
    EXPECT_EQ(f.soundOffShown(), c.soundOff);
}

INSTANTIATE_TEST_SUITE_P(Cases, MuteAtStart,
                         ::testing::Values(StartCase{"FirstRun", std::nullopt, 0, 1.0f, true,
                                                     false},
                                           StartCase{"StoredOn", 0, 0, 1.0f, true, false},
                                           StartCase{"StoredMuted", 1, 1, 0.0f, false, true},
                                           // Neither mapping applies: the scene's own state stays.
                                           StartCase{"StoredTwo", 2, 2, 1.0f, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundMute, MutesAtOnceWithALogLineThenUnmutesSilently) {
    MuteFixture f;
    CapturedLog log;

    f.call(*f.system, &GameSystem::SoundMute);
    EXPECT_EQ(log.printed(), (Lines{"info: ?!"}));
    EXPECT_EQ(f.system->IsMute, 1);
    EXPECT_EQ(f.volume(), 0.0f);
    EXPECT_FALSE(f.soundOnShown());
    EXPECT_TRUE(f.soundOffShown());
    // persistedValues shows that the toggle saved the setting, not merely that it changed the
    // value in memory.
    EXPECT_EQ(f.preferences.persistedValues().at("SoundIsMute"), 1);
    f.run(0.1);
    EXPECT_EQ(f.volume(), 0.0f) << "the frame step keeps it";

    f.call(*f.system, &GameSystem::SoundMute);
    // Still the one line from the first call, so unmuting added none.
    EXPECT_EQ(log.printed(), (Lines{"info: ?!"}));
    EXPECT_EQ(f.volume(), 1.0f);
    EXPECT_TRUE(f.soundOnShown());
    EXPECT_FALSE(f.soundOffShown());
    EXPECT_EQ(f.preferences.persistedValues().at("SoundIsMute"), 0);
    // Frames ran between the two calls, yet each change of volume leaves a single line.
    EXPECT_EQ(f.traced("volume"), (Lines{"volume 0", "volume 1"}));
}

// The toggle works from the store: the first call writes 1, the wipe removes it, the second call
// reads the default 0 and writes 1 again, and the third reads 1 and writes 0. A toggle based on
// IsMute would have unmuted at the second call.
TEST(SoundMute, TogglesFromTheStoredValueNotFromMemory) {
    MuteFixture f;
    f.call(*f.system, &GameSystem::SoundMute);
    f.preferences.deleteAll();  // as the reset chord leaves it: muted, store empty
    f.call(*f.system, &GameSystem::SoundMute);
    EXPECT_EQ(f.system->IsMute, 1) << "reads 0, so it mutes again";
    EXPECT_EQ(f.volume(), 0.0f);
    f.call(*f.system, &GameSystem::SoundMute);
    EXPECT_EQ(f.system->IsMute, 0);
    EXPECT_EQ(f.volume(), 1.0f);
}

TEST(SoundMute, AnyOtherStoredValueIsKeptAndOnlySaved) {
    MuteFixture f({{"SoundIsMute", 2}});
    CapturedLog log;
    // Taken as a baseline because starting the scene may have saved already; what matters is that
    // the call adds exactly one save.
    int savesBefore = f.preferences.saveCount();
    f.call(*f.system, &GameSystem::SoundMute);
    EXPECT_EQ(f.system->IsMute, 2);
    EXPECT_EQ(f.preferences.getInt("SoundIsMute", 0), 2);
    EXPECT_EQ(f.preferences.saveCount(), savesBefore + 1);
    EXPECT_TRUE(log.lines.empty());
}

// The settings panel as the shipped scenes hold it: hidden, with both sound
// icons drawn inside it.
struct IconsFixture : AppScene {
    explicit IconsFixture(int soundIsMute) : AppScene({{"SoundIsMute", soundIsMute}}) {
        builders["Menu"] = [this](World& w) {
            system = &addGameManager(w);
            for (const ObjectRef& icon : {system->MuteF, system->MuteT}) {
                // Under the panel an icon is drawn only while the panel is active too, so its own
                // active flag no longer tells whether it can be seen.
                icon->transform().setParent(&system->UI_2->transform());
                icon->addComponent<SpriteRenderer>();
            }
            system->UI_2->setActive(false);
        };
        start();
    }
    // Asks the world what it would draw instead of reading active flags, so a hidden parent
    // counts. The "Sound " prefix picks out the two icons and leaves other renderables aside.
    Lines iconsDrawn() {
        Lines names;
        for (const Renderable* r : world.renderables()) {
            if (r->object().name().starts_with("Sound ")) {
                names.push_back(r->object().name());
            }
        }
        return names;
    }

    GameSystem* system = nullptr;
};

struct PanelCase {
    const char* name;
    int soundIsMute;
    const char* icon;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsPanel : public ::testing::TestWithParam<PanelCase> {};

// A closed panel must draw neither icon. One frame after opening, exactly the icon that matches
// the stored setting may remain, although both began as active children.
TEST_P(SettingsPanel, OpensWithOnlyTheIconOfTheMuteSettingDrawn) {
    IconsFixture f(GetParam().soundIsMute);
    EXPECT_EQ(f.iconsDrawn(), Lines{});
    f.system->UI_2->setActive(true);
    f.frame();
    EXPECT_EQ(f.iconsDrawn(), Lines{GetParam().icon});
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPanel,
                         ::testing::Values(PanelCase{"SoundOn", 0, "Sound On"},
                                           PanelCase{"SoundOff", 1, "Sound Off"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Turning the screen by hand is undone by the next frame step, and the trace shows both changes in
// that order.
TEST(GameSystemFrame, HoldsThePortraitOrientation) {
    MuteFixture f;
    f.world.screen().setOrientation(ScreenOrientation::LandscapeLeft);
    f.frame();
    EXPECT_EQ(f.world.screen().orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(f.traced("orientation"),
              (Lines{"orientation LandscapeLeft", "orientation Portrait"}));
}

// The frame step handles the indicators before the orientation. With MuteT destroyed it stops at
// the indicator, so the LandscapeLeft set here survives a frame that would otherwise have restored
// Portrait.
TEST(GameSystemFrame, AMissingIndicatorSkipsTheRestOfTheFrameStep) {
    MuteFixture f;
    f.world.destroy(f.system->MuteT);
    // Keeps the frame right after the destruction out of the captured log, which begins later.
    f.frame();
    f.world.screen().setOrientation(ScreenOrientation::LandscapeLeft);
    CapturedLog log;
    f.frame();
    EXPECT_EQ(f.world.screen().orientation(), ScreenOrientation::LandscapeLeft);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
}

TEST(ResetChord, XAndZInOneFrameClearTheStoreButNotTheMemory) {
    // Three keys are seeded so that an empty store proves the chord clears everything, not just
    // the sound setting.
    MuteFixture f({{"SoundIsMute", 1}, {"ADS", 12}, {"ShowAD", 1}});
    CapturedLog log;
    f.tap({KeyCode::X, KeyCode::Z});
    EXPECT_TRUE(f.preferences.values().empty());
    EXPECT_EQ(log.printed(), (Lines{"info: Re0"}));
    // The reset leaves the running game muted: IsMute and the volume keep their old values
    // although the stored setting behind them is gone.
    EXPECT_EQ(f.system->IsMute, 1);
    EXPECT_EQ(f.volume(), 0.0f);
}

// Two keys pressed by a hand land a few tens of milliseconds apart, often in
// frames of their own; held longer, or let go first, they are not a chord.
struct ChordCase {
    const char* name;
    KeyCode first;
    KeyCode second;
    // Seconds of world time between the frame that sees the first key go down and the frame that
    // sees the second.
    double apart;
    bool firstLetGo;
    bool resets;
};

void PrintTo(const ChordCase& c, std::ostream* os) {
    *os << c.name;
}

class ResetChordTiming : public ::testing::TestWithParam<ChordCase> {};

TEST_P(ResetChordTiming, ResetsOnlyForKeysPressedTogether) {
    const ChordCase& c = GetParam();
    MuteFixture f({{"SoundIsMute", 1}, {"ADS", 12}, {"ShowAD", 1}});
    CapturedLog log;
    // The 1/60 s frame picks up the first key. Two frames of apart / 2 follow, and the second key
    // is pressed between them, so the frames that see the two presses end exactly apart seconds
    // from each other: for 0.03, two steps of 0.015.
    f.hold(c.first);
    f.world.runFrame(1.0 / 60.0);
    if (c.firstLetGo) {
        // Released a frame before the second press, so the component gets to see the first key up.
        f.release(c.first);
    }
    f.world.runFrame(c.apart / 2.0);
    f.hold(c.second);
    f.world.runFrame(c.apart / 2.0);
    // Leaves time for a late reset to show itself before the store is checked.
    f.run(0.2);
    if (c.resets) {
        EXPECT_TRUE(f.preferences.values().empty());
        EXPECT_EQ(log.printed(), (Lines{"info: Re0"}));
    } else {
        EXPECT_EQ(f.preferences.values().size(), 3u);
        EXPECT_TRUE(log.lines.empty());
    }
}

// The cases place the limit between 0.035 s, which resets, and 0.05 s, which does not.
// FirstLetGoBeforeTheSecond uses the same 0.03 s as a case that resets, so the release alone makes
// the difference. XAndAnotherKey has no gap at all and still must not reset.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResetChordTiming,
    ::testing::Values(
        ChordCase{"TenMillisecondsApart", KeyCode::X, KeyCode::Z, 0.01, false, true},
        ChordCase{"ThirtyMillisecondsApart", KeyCode::X, KeyCode::Z, 0.03, false, true},
        ChordCase{"ZBeforeX", KeyCode::Z, KeyCode::X, 0.03, false, true},
        ChordCase{"JustInside", KeyCode::X, KeyCode::Z, 0.035, false, true},
        ChordCase{"OneHeldWhileTheOtherGoesDown", KeyCode::X, KeyCode::Z, 0.15, false, false},
        ChordCase{"JustTooFarApart", KeyCode::X, KeyCode::Z, 0.05, false, false},
        ChordCase{"FirstLetGoBeforeTheSecond", KeyCode::X, KeyCode::Z, 0.03, true, false},
        ChordCase{"XAndAnotherKey", KeyCode::X, KeyCode::C, 0.0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The second Z makes sure that neither the earlier X nor the first Z is remembered as half of a
// chord.
TEST(ResetChord, TappedOneAfterTheOtherDoNothing) {
    MuteFixture f({{"SoundIsMute", 1}, {"ADS", 12}, {"ShowAD", 1}});
    CapturedLog log;
    f.tap({KeyCode::X});
    f.tap({KeyCode::Z});
    f.tap({KeyCode::Z});
    EXPECT_EQ(f.preferences.values().size(), 3u);
    EXPECT_TRUE(log.lines.empty());
}

struct PanelFixture : AppScene {
    // The time goes to the GameSystem as the wait between covering and closing. With 0.3, a check
    // at 0.25 s falls before the delayed step and one at 0.35 s after it.
    explicit PanelFixture(float time = 0.3f) {
        builders["Menu"] = [this, time](World& w) { system = &addGameManager(w, time); };
        start();
        // Opened as the scene's own bindings open it.
        object("Setting Button").getComponent<Button>()->setEnabled(false);
    }
    // Looks the button up by name on each call, so it follows a test that renames or replaces the
    // object.
    Button& settingButton() { return *object("Setting Button").getComponent<Button>(); }

    GameSystem* system = nullptr;
};

// With a wait of 0.3 s, the panel is still open behind the covering at 0.25 s. At 0.35 s it is
// closed, the Setting button works again and the uncovering has begun; by 0.85 s the transitioner
// is free.
TEST(SettingsBack, CoversThenClosesThePanelAndUncovers) {
    PanelFixture f;
    f.call(*f.system, &GameSystem::OnSettingButtonBack);
    EXPECT_FALSE(f.system->Back->enabled());
    EXPECT_FALSE(f.transitioner().CanTransition());
    f.run(0.25);
    EXPECT_TRUE(f.system->UI_2->activeSelf());
    EXPECT_EQ(f.traced("grid-built"), (Lines{"grid-built 1x3 Out"}));
    f.run(0.1);
    EXPECT_FALSE(f.system->UI_2->activeSelf());
    EXPECT_TRUE(f.settingButton().enabled());
    EXPECT_EQ(f.traced("grid-built"), (Lines{"grid-built 1x3 Out", "grid-built 1x3 In"}));
    f.run(0.5);
    EXPECT_TRUE(f.transitioner().CanTransition());
}

// The handler looks for the Setting button before it changes anything, so a failed lookup leaves
// Back enabled, the transitioner idle and the panel open, with no delayed close to follow.
TEST(SettingsBack, WithoutTheSettingButtonNothingHappens) {
    PanelFixture f;
    f.world.destroy(&f.object("Setting Button"));
    f.frame();
    CapturedLog log;
    f.call(*f.system, &GameSystem::OnSettingButtonBack);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    EXPECT_TRUE(f.system->Back->enabled());
    EXPECT_TRUE(f.transitioner().CanTransition());
    f.run(1.0);
    EXPECT_TRUE(f.system->UI_2->activeSelf());
}

TEST(SettingsBack, ASettingButtonWithoutButtonStillClosesAndUncovers) {
    PanelFixture f;
    f.call(*f.system, &GameSystem::OnSettingButtonBack);
    // The swap comes after the handler has found the real button, so it is the delayed step that
    // meets an object without a Button. That costs one error but holds back neither the closing
    // nor the uncovering.
    f.object("Setting Button").setName("Old Setting Button");
    f.world.createObject("Setting Button");
    CapturedLog log;
    f.run(0.35);
    EXPECT_FALSE(f.system->UI_2->activeSelf());
    EXPECT_EQ(f.count("grid-built 1x3 In"), 1u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
}

// Each call schedules its own close. The calls at 0 s and 0.1 s fall due at 0.3 s and 0.4 s; the
// test reopens the panel at 0.35 s, and by 0.45 s the second close has shut it again.
TEST(SettingsBack, TwoCallsCloseThePanelTwice) {
    PanelFixture f;
    f.call(*f.system, &GameSystem::OnSettingButtonBack);
    f.run(0.1);
    // The first call disabled Back, so it is enabled again to stand for a second press.
    f.system->Back->setEnabled(true);
    f.call(*f.system, &GameSystem::OnSettingButtonBack);
    f.run(0.25);
    ASSERT_FALSE(f.system->UI_2->activeSelf());
    f.system->UI_2->setActive(true);
    f.run(0.1);
    EXPECT_FALSE(f.system->UI_2->activeSelf());
    EXPECT_EQ(f.count("grid-built 1x3 Out"), 1u) << "the busy controller ignores the second";
}

// Even with no wait, the close runs in a later frame and never inside the handler's own call.
TEST(SettingsBack, ATimeOfZeroStillWaitsForTheHandlerToReturn) {
    PanelFixture f(0.0f);
    f.call(*f.system, &GameSystem::OnSettingButtonBack);
    EXPECT_TRUE(f.system->UI_2->activeSelf());
    f.frame();
    EXPECT_FALSE(f.system->UI_2->activeSelf());
}

TEST(SettingsHome, CoversThenLoadsTheFirstSceneAndUncovers) {
    AppScene f;
    f.builders["Pads"] = [](World& w) { AppScene::addGameManager(w); };
    f.start();
    f.world.scenes().load(1);
    // Lets the arrival's own transition finish. The trace is cleared afterwards, so the lines
    // checked below belong to the way home.
    f.run(0.5);
    f.trace.clear();
    f.call(*f.object("GameManager").getComponent<GameSystem>(), &GameSystem::OnSettingButton);
    EXPECT_FALSE(f.transitioner().CanTransition());
    f.run(0.25);
    EXPECT_TRUE(f.traced("scene-loaded").empty());
    f.run(0.1);
    EXPECT_EQ(f.traced("scene-loaded"), (Lines{"scene-loaded 0 Menu"}));
    f.run(1.0);
    EXPECT_TRUE(f.transitioner().CanTransition());
    EXPECT_EQ(f.count("grid-built 1x3 Out"), 1u);
    // A lower bound on purpose: this test leaves open how many uncoverings are started, while the
    // covering must happen exactly once.
    EXPECT_GE(f.count("grid-built 1x3 In"), 1u);
}

TEST(SettingsHome, WithoutATransitionerItStopsBeforeScheduling) {
    AppScene f;
    f.withTransitioner = false;
    GameSystem* system = nullptr;
    f.builders["Menu"] = [&](World& w) { system = &AppScene::addGameManager(w); };
    f.start();
    CapturedLog log;
    f.call(*system, &GameSystem::OnSettingButton);
    // A second is well past the roughly 0.3 s after which the load would otherwise come, so an
    // empty trace means that nothing was scheduled.
    f.run(1.0);
    EXPECT_TRUE(f.traced("scene-loaded").empty());
    EXPECT_EQ(log.printed().front(),
              "error: No Transitioner was found in this scene. Make sure you place one in the "
              "scene.");
}

}  // namespace
}  // namespace beatpad
