/*
 * Presses the sound buttons of a small Pads scene and checks what is heard, what is counted and
 * where a press stops when something is missing. A pad press first adds to a count in the
 * preferences that the pads share, requests an advert when it reaches 30, and then plays its clip,
 * fires the character's trigger and plays the clip again. The sound-set button records a choice,
 * requests an advert and closes the settings panel. The fixture clears its trace once the scene
 * has settled, so a test reads its own effects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/other_sound.h"
#include "app/sm.h"
#include "app/sound_choose_button.h"
#include "app_scene.h"
#include "platform/animation/animation_controller.h"
#include "platform/audio_source.h"

namespace beatpad {
namespace {

using testing::AppScene;
using testing::CapturedLog;
using testing::Lines;

AudioClipRef clip(const std::string& path) {
    return std::make_shared<AudioClip>(AudioClip{path});
}

// The file name carries both the direction and the index, so one traced line shows which array and
// which element were chosen.
std::vector<AudioClipRef> clips(const std::string& direction) {
    return {clip(direction + "0.wav"), clip(direction + "1.wav"), clip(direction + "2.wav")};
}

// The Pads scene in small: the character, a GameManager and two pads
// ("Pad A" and "Pad B") with three clips in each direction.
struct PadsFixture : AppScene {
    explicit PadsFixture(MemoryPreferencesStore::Values stored = {}) : AppScene(std::move(stored)) {
        builders["Pads"] = [this](World& w) {
            // Read each time the scene is built, so a test can change the flag and load the scene
            // again to get one without the character.
            if (withCharacter) {
                auto& animator = w.createObject("PPP")->addComponent<AnimationController>();
                for (const char* t : {"Player_Left", "Player_Down", "Player_Up", "Player_Right"}) {
                    animator.triggers.stateByTrigger[t] = "idle";
                }
            }
            addGameManager(w);
            a = &addPad(w, "Pad A");
            b = &addPad(w, "Pad B");
        };
        start();
        world.scenes().load(1);
        // Lets the components start and the arrival's transition finish before the trace and the
        // advert calls are cleared.
        run(0.5);
        trace.clear();
        advertising.calls.clear();
    }

    static SM& addPad(World& w, const std::string& name) {
        ObjectRef pad = w.createObject(name);
        pad->addComponent<AudioSource>();
        auto& sm = pad->addComponent<SM>();
        // The arrays stand in the order of Button_Code: 0 left, 1 down, 2 up, 3 right.
        sm.Sound_A0 = clips("left");
        sm.Sound_A1 = clips("down");
        sm.Sound_A2 = clips("up");
        sm.Sound_A3 = clips("right");
        return sm;
    }

    void press(SM& pad, int times = 1) {
        for (int i = 0; i < times; ++i) {
            call(pad, &SM::SoundButton);
        }
    }
    // Keeps a key that was never written apart from a stored 0, which getInt with a default would
    // blur.
    std::optional<int> stored(const char* key) const {
        return preferences.hasKey(key) ? std::optional<int>(preferences.getInt(key, 0))
                                       : std::nullopt;
    }
    // What a press played and fired, in order.
    Lines heard() const {
        Lines out;
        for (const std::string& line : trace) {
            // rfind with position 0 matches at the start of the line and nowhere else, so it
            // serves as a prefix test.
            if (line.rfind("clip ", 0) == 0 || line.rfind("trigger ", 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }
    bool withCharacter = true;
    SM* a = nullptr;
    SM* b = nullptr;
};

TEST(SoundPadStart, FindsTheCharacterTheManagerAndItsAudioSource) {
    PadsFixture f;
    EXPECT_EQ(f.a->P.get(), f.object("PPP").getComponent<AnimationController>());
    EXPECT_EQ(f.a->GameSystem.get(), f.object("GameManager").getComponent<GameSystem>());
    EXPECT_EQ(f.a->AD.get(), f.object("GameManager").getComponent<AD>());
}

TEST(SoundPadStart, WithoutTheCharacterTheLaterLookupsStayEmpty) {
    PadsFixture f;
    f.withCharacter = false;
    // Rebuilds the scene without the character. The log is opened before the frames in which the
    // new pads start and make their lookups.
    f.world.scenes().load(1);
    CapturedLog log;
    f.run(0.1);
    SM& pad = *f.object("Pad A").getComponent<SM>();
    // The character is looked up first, and failing there ends the start: the GameSystem and AD
    // stay empty although the GameManager exists.
    EXPECT_TRUE(pad.P.isNone());
    EXPECT_TRUE(pad.GameSystem.isNone());
    EXPECT_TRUE(pad.AD.isNone());
    EXPECT_EQ(log.lines.size(), 2u) << "one error for each pad";
}

struct DirectionCase {
    const char* name;
    int buttonCode;
    int soundCode;
    // Empty where the button code lies outside 0 to 3: such a press is silent and raises no error,
    // but it is still counted.
    Lines heard;
};

class SoundPadDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(SoundPadDirection, PlaysTheClipTwiceAroundTheTrigger) {
    const DirectionCase& c = GetParam();
    PadsFixture f;
    f.a->Button_Code = c.buttonCode;
    f.a->SoundEffect_Code = c.soundCode;
    f.press(*f.a);
    EXPECT_EQ(f.heard(), c.heard);
    EXPECT_EQ(f.stored("ADS"), 1) << "every press counts";
}

// Button_Code picks the array and the trigger, SoundEffect_Code the element: codes 1 and 2 give
// down2.wav around Player_Down.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundPadDirection,
    ::testing::Values(
        DirectionCase{
            "Left",
            0,
            0,
            {"clip Pad A left0.wav 1", "trigger PPP Player_Left", "clip Pad A left0.wav 1"}},
        DirectionCase{
            "Down",
            1,
            2,
            {"clip Pad A down2.wav 1", "trigger PPP Player_Down", "clip Pad A down2.wav 1"}},
        DirectionCase{
            "Up", 2, 1, {"clip Pad A up1.wav 1", "trigger PPP Player_Up", "clip Pad A up1.wav 1"}},
        DirectionCase{
            "Right",
            3,
            0,
            {"clip Pad A right0.wav 1", "trigger PPP Player_Right", "clip Pad A right0.wav 1"}},
        DirectionCase{"CodePastTheEnd", 4, 0, {}}, DirectionCase{"NegativeCode", -1, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundPadCounter, TheThirtiethPressRequestsAnInterstitialThenPlays) {
    PadsFixture f;
    f.a->Button_Code = 2;
    f.press(*f.a, 29);
    EXPECT_EQ(f.stored("ADS"), 29);
    EXPECT_FALSE(f.stored("ShowAD").has_value()) << "no request yet";
    f.trace.clear();
    f.press(*f.a);
    EXPECT_EQ(f.stored("ADS"), 0);
    // The pad's ShowAD field holds the count this press reached, here 30. The preference of the
    // same name, checked next, is the advert's own turn marker.
    EXPECT_EQ(f.a->ShowAD, 30);
    EXPECT_EQ(f.stored("ShowAD"), 1) << "the request armed the next interstitial";
    EXPECT_EQ(f.heard().size(), 3u);
    f.press(*f.a);
    EXPECT_EQ(f.stored("ADS"), 1);
}

// 15 presses on one pad and 14 on the other make 29; the next one, on either pad, is the
// thirtieth.
TEST(SoundPadCounter, OneCounterServesEveryPad) {
    PadsFixture f;
    f.press(*f.a, 15);
    f.press(*f.b, 14);
    EXPECT_FALSE(f.stored("ShowAD").has_value());
    f.press(*f.b);
    EXPECT_EQ(f.stored("ShowAD"), 1);
    EXPECT_EQ(f.stored("ADS"), 0);
}

// Adding one to the largest 32-bit value would overflow, so the count stays at that value. It is
// past the limit, so the press still requests an advert and resets the stored count to 0.
TEST(SoundPadCounter, AStoredCountAtTheLargestIntegerStaysThereAndRequests) {
    PadsFixture f({{"ADS", std::numeric_limits<std::int32_t>::max()}});
    f.press(*f.a);
    EXPECT_EQ(f.a->ShowAD, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(f.stored("ADS"), 0);
    EXPECT_EQ(f.stored("ShowAD"), 1);
}

// The limit is a threshold, not an exact match: 45 becomes 46, which requests and resets just as
// 30 does.
TEST(SoundPadCounter, AStoredCountAboveTheLimitRequestsAtOnce) {
    PadsFixture f({{"ADS", 45}});
    f.press(*f.a);
    EXPECT_EQ(f.a->ShowAD, 46);
    EXPECT_EQ(f.stored("ADS"), 0);
    EXPECT_EQ(f.stored("ShowAD"), 1);
}

TEST(SoundPadCounter, TheCountIsNotSavedByAPress) {
    PadsFixture f;
    f.press(*f.a, 3);
    // The count is in the preferences but not yet persisted; quitting the world is what saves it.
    EXPECT_TRUE(f.preferences.persistedValues().empty());
    f.world.quit();
    EXPECT_EQ(f.preferences.persistedValues().at("ADS"), 3);
}

struct BrokenPadCase {
    const char* name;
    // Applied to a pad that has already started, so it spoils the press and not the lookups made
    // at the start.
    std::function<void(SM&)> breakIt;
    Lines heard;
};

void PrintTo(const BrokenPadCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenPad : public ::testing::TestWithParam<BrokenPadCase> {};

// The count goes up before anything can fail, so a broken pad still moves the shared counter on.
// One error is logged and the rest of the press is skipped.
TEST_P(BrokenPad, CountsThenStopsWithAnError) {
    const BrokenPadCase& c = GetParam();
    PadsFixture f;
    c.breakIt(*f.a);
    CapturedLog log;
    f.press(*f.a);
    EXPECT_EQ(f.stored("ADS"), 1);
    EXPECT_EQ(f.heard(), c.heard);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
}

// The first four faults strike before the first clip, so nothing is heard. Without the character,
// the first clip has already played when the trigger fails, and the second never comes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPad,
    ::testing::Values(BrokenPadCase{"IndexPastTheEnd", [](SM& p) { p.SoundEffect_Code = 3; }, {}},
                      BrokenPadCase{"NegativeIndex", [](SM& p) { p.SoundEffect_Code = -1; }, {}},
                      BrokenPadCase{"EmptyArray", [](SM& p) { p.Sound_A0.clear(); }, {}},
                      BrokenPadCase{"EmptyClip", [](SM& p) { p.Sound_A0[0] = nullptr; }, {}},
                      BrokenPadCase{
                          "NoCharacter", [](SM& p) { p.P.reset(); }, {"clip Pad A left0.wav 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenPad, AClipIndexOutsideItsArrayIsReportedNamingThePadAndTheSetting) {
    // One index just past the end and one below zero; with three clips the valid ones are 0 to 2.
    for (int index : {3, -1}) {
        PadsFixture f;
        f.a->SoundEffect_Code = index;
        CapturedLog log;
        f.press(*f.a);
        EXPECT_EQ(log.texts(LogLevel::Error),
                  Lines{"SM on 'Pad A': SoundEffect_Code " + std::to_string(index) +
                        " is outside Sound_A0, which holds 3 clips"});
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(BrokenPad, WithoutAnAudioSourceItCountsAndStops) {
    PadsFixture f;
    auto& pad = f.world.createObject("Pad C")->addComponent<SM>();
    pad.Sound_A0 = clips("left");
    // Gives the new pad a frame to start in, outside the captured log.
    f.frame();
    CapturedLog log;
    f.press(pad);
    EXPECT_EQ(f.stored("ADS"), 1);
    EXPECT_TRUE(f.heard().empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

// The stored 29 makes this press the thirtieth. The counter is reset before the advert is
// requested, and the request comes before the sound, so the missing AD leaves a 0 in the store and
// silence.
TEST(BrokenPad, WithoutTheAdControllerTheThirtiethPressResetsAndStops) {
    PadsFixture f({{"ADS", 29}});
    f.a->AD.reset();
    CapturedLog log;
    f.press(*f.a);
    EXPECT_EQ(f.stored("ADS"), 0);
    EXPECT_TRUE(f.heard().empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

struct ChooseSetFixture : PadsFixture {
    ChooseSetFixture() {
        auto& button = world.createObject("Sound Set 3")->addComponent<SoundChooseButton>();
        button.Choose_Code = 2;
        // The button joins a scene that is already running, so it needs a frame to start in before
        // it is clicked.
        frame();
        chooser = &button;
        system = object("GameManager").getComponent<GameSystem>();
        // Puts the Setting button in the state it has while the panel is open, so its return to
        // enabled can be observed.
        object("Setting Button").getComponent<Button>()->setEnabled(false);
    }
    SoundChooseButton* chooser = nullptr;
    GameSystem* system = nullptr;
};

// Closing goes the same way as the panel's own Back button: Back is disabled at once, and the
// delayed step hides the panel and enables the Setting button again.
TEST(SoundSetButton, RecordsTheSetRequestsAnAdvertAndClosesThePanel) {
    ChooseSetFixture f;
    f.call(*f.chooser, &SoundChooseButton::ClickButton);
    EXPECT_EQ(f.system->Sound_Code_True, 2);
    EXPECT_EQ(f.stored("ShowAD"), 1);
    EXPECT_FALSE(f.system->Back->enabled());
    f.run(0.35);
    EXPECT_FALSE(f.system->UI_2->activeSelf());
    EXPECT_TRUE(f.object("Setting Button").getComponent<Button>()->enabled());
}

TEST(SoundSetButton, EveryClickRequestsAnAdvertWhateverThePadCounter) {
    ChooseSetFixture f;
    f.advertising.ready.insert("Interstitial_Android");
    f.call(*f.chooser, &SoundChooseButton::ClickButton);
    // The first click finds no armed turn and only sets "ShowAD" to 1; the second finds it armed
    // and shows the advert. Two requests thus give one show.
    f.call(*f.chooser, &SoundChooseButton::ClickButton);
    EXPECT_EQ(f.advertising.shows(), (Lines{"show Interstitial_Android"}));
    EXPECT_FALSE(f.stored("ADS").has_value());
}

// A chooser that starts against a GameManager with only what is given.
SoundChooseButton& chooserAgainst(ChooseSetFixture& f, bool withGameSystem) {
    // The old manager is renamed, not destroyed, so a lookup by name finds the bare replacement
    // instead.
    f.object("GameManager").setName("Old GameManager");
    ObjectRef manager = f.world.createObject("GameManager");
    if (withGameSystem) {
        manager->addComponent<GameSystem>();
    }
    auto& chooser = f.world.createObject("Sound Set 2")->addComponent<SoundChooseButton>();
    chooser.Choose_Code = 1;
    f.frame();
    return chooser;
}

// The click records the set first, then requests the advert, then closes the panel. A missing AD
// stops it at the second step, so the choice is kept and no covering starts.
TEST(SoundSetButton, WithoutTheAdControllerItRecordsTheSetAndStops) {
    ChooseSetFixture f;
    SoundChooseButton& chooser = chooserAgainst(f, true);
    CapturedLog log;
    f.call(chooser, &SoundChooseButton::ClickButton);
    EXPECT_EQ(f.object("GameManager").getComponent<GameSystem>()->Sound_Code_True, 1);
    EXPECT_FALSE(f.stored("ShowAD").has_value());
    EXPECT_TRUE(f.transitioner().CanTransition()) << "the panel is not closed";
    EXPECT_EQ(log.lines.size(), 1u);
}

// The GameSystem is needed for the first step, so nothing after it happens, not even the advert
// request.
TEST(SoundSetButton, WithoutTheGameSystemItStopsAtOnce) {
    ChooseSetFixture f;
    SoundChooseButton& chooser = chooserAgainst(f, false);
    CapturedLog log;
    f.call(chooser, &SoundChooseButton::ClickButton);
    EXPECT_FALSE(f.stored("ShowAD").has_value());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(OtherSoundButton, PlaysItsClipOnce) {
    PadsFixture f;
    ObjectRef cheer = f.world.createObject("Cheer Button");
    cheer->addComponent<AudioSource>();
    auto& sound = cheer->addComponent<OtherSound>();
    sound.Sound = clip("cheer.wav");
    f.frame();
    f.call(sound, &OtherSound::PlaySound);
    // A single line: unlike a pad, this button plays its clip once and fires no trigger.
    EXPECT_EQ(f.heard(), (Lines{"clip Cheer Button cheer.wav 1"}));
}

TEST(OtherSoundButton, WithoutAnAudioSourceItStopsWithAnError) {
    PadsFixture f;
    auto& sound = f.world.createObject("Cheer Button")->addComponent<OtherSound>();
    sound.Sound = clip("cheer.wav");
    // Lets the component start without an AudioSource beforehand, so the one error counted comes
    // from the press.
    f.frame();
    CapturedLog log;
    f.call(sound, &OtherSound::PlaySound);
    EXPECT_TRUE(f.heard().empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace beatpad
