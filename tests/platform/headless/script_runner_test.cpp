/*
 * Runs parsed scripts against a small UI scene and checks what the app saw, frame by frame. For
 * each frame, runScript calls the host's frame function, the world polls input through
 * ScriptedScene::pollInput, and buttons and KeyWatcher write what happened into one shared
 * journal. Tests compare that journal, the frame count, the recorded shots and whether the world
 * has quit. ScriptedScene registers itself as the world's frame hooks, without which no scripted
 * input would arrive.
 */
#include "platform/headless/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/manual_clock.h"
#include "platform/headless/scripted_input.h"
#include "platform/log.h"
#include "platform/ui/pointer_blocker.h"
#include "support/captured_log.h"
#include "support/ui_scene.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::UiScene;
using Journal = std::vector<std::string>;

// Writes the key changes each frame sees, and quits the app at a chosen frame.
class KeyWatcher : public Component {
  public:
    // Not owned, and used without a null check; ScriptedScene sets it before the first frame.
    Journal* journal = nullptr;
    // Frames are counted from 1 when components run, so the default 0 never quits.
    std::uint64_t quitAtFrame = 0;

    void onFrame() override {
        const InputState& input = world().input();
        std::uint64_t frame = world().time().frameCount;
        for (KeyCode k : {KeyCode::T, KeyCode::X, KeyCode::Z}) {
            std::string name(keyName(k));
            if (input.wentDown(k)) {
                journal->push_back(std::to_string(frame) + " down " + name);
            }
            if (input.wentUp(k)) {
                journal->push_back(std::to_string(frame) + " up " + name);
            }
            // A key is also held in the frame it goes down; leaving that frame out keeps it to a
            // single "down" entry.
            if (input.isHeld(k) && !input.wentDown(k)) {
                journal->push_back(std::to_string(frame) + " held " + name);
            }
        }
        if (frame == quitAtFrame) {
            world().quit();
        }
    }
};

// The UI scene run by a script as the program runs it: scripted input and
// buttons at the poll, frames of 1/60 s, shots recorded instead of saved.
struct ScriptedScene : UiScene, FrameHooks {
    // Members are initialised in the order they are declared, after the UiScene base that owns the
    // world. The watcher needs that world, and host needs scripted and out, so host has to stay
    // last.
    ScriptedInput scripted;
    Journal journal;
    std::vector<std::filesystem::path> shots;
    std::filesystem::path out = std::filesystem::path(::testing::TempDir()) / "script-runner-out";
    KeyWatcher& watcher = world.createObject("Watcher")->addComponent<KeyWatcher>();
    // Both functions capture this, so a ScriptedScene must stay where it was built and not be
    // copied or moved.
    ScriptHost host{world, scripted, [this] { world.runFrame(kHeadlessFrameSeconds); },
                    [this](const std::filesystem::path& p) {
                        shots.push_back(p);
                        return true;
                    },
                    out};

    ScriptedScene() {
        world.setFrameHooks(this);
        watcher.journal = &journal;
        // Clears what an earlier run left behind, so a folder found after a test was made by that
        // test.
        std::filesystem::remove_all(out);
    }

    // The script's input goes in first so that the buttons work with this frame's pointer and not
    // the last one's.
    void pollInput(InputState& input) override {
        scripted.feed(input);
        buttons.process(world);
    }

    ScriptResult run(const std::string& text) {
        std::istringstream in(text);
        // A script that does not parse makes the std::get below throw, which fails the test
        // instead of running nothing.
        auto parsed = parseScript(in);
        return runScript(std::get<Script>(parsed), host);
    }

    std::uint64_t frames() const { return world.time().frameCount; }
};

TEST(ScriptRunner, AClickGoesDownInOneFrameAndUpInTheNext) {
    ScriptedScene s;
    s.button("Pad").bindings = {UiScene::call(s.probe("clicked", s.journal))};
    EXPECT_EQ(s.run("click Pad\n"), ScriptResult::Finished);
    EXPECT_EQ(s.journal, Journal{"clicked"});
    // One frame for the press and one for the release.
    EXPECT_EQ(s.frames(), 2u);
    EXPECT_TRUE(s.world.hasQuit()) << "the end of a script quits";
}

TEST(ScriptRunner, ACoveredButtonGetsNoClickButTheScriptGoesOn) {
    ScriptedScene s;
    s.button("Pad").bindings = {UiScene::call(s.probe("clicked", s.journal))};
    // The panel sits at the button's place, sorted above it, and its PointerBlocker takes the
    // pointer.
    SpriteRenderer& panel = s.sprite("Panel", {0.0f, 0.0f, 10.0f});
    panel.sortingOrder = 1;
    panel.object().addComponent<PointerBlocker>();
    EXPECT_EQ(s.run("click Pad\nframes 1\n"), ScriptResult::Finished);
    EXPECT_TRUE(s.journal.empty());
    // The blocked click still uses its two frames, and "frames 1" adds the third.
    EXPECT_EQ(s.frames(), 3u);
}

TEST(ScriptRunner, ASwitchedOffButtonCanBeClickedToNoEffect) {
    ScriptedScene s;
    Button& pad = s.button("Pad");
    pad.bindings = {UiScene::call(s.probe("clicked", s.journal))};
    // Only the component is switched off and its object stays active, so the click is accepted and
    // simply does nothing. An inactive object is an error instead, as the Hidden row below shows.
    pad.setEnabled(false);
    EXPECT_EQ(s.run("click Pad\n"), ScriptResult::Finished);
    EXPECT_TRUE(s.journal.empty());
}

struct Unclickable {
    const char* label;
    const char* name;
    const char* error;
};

class ScriptRunnerBadClicks : public ::testing::TestWithParam<Unclickable> {};

TEST_P(ScriptRunnerBadClicks, StopTheRunWithoutQuitting) {
    ScriptedScene s;
    s.button("Hidden").object().setActive(false);
    s.sprite("Picture", {0.0f, 0.0f, 10.0f});
    // Placed far to the side so that it lies outside the camera's view while still being active
    // and clickable.
    s.button("Far away", {40.0f, 0.0f, 10.0f});
    CapturedLog log;
    EXPECT_EQ(s.run("frames 1\nclick " + std::string(GetParam().name) + "\nframes 5\n"),
              ScriptResult::BadLine);
    EXPECT_EQ(log.texts(), Journal{GetParam().error});
    EXPECT_EQ(s.frames(), 1u);
    EXPECT_FALSE(s.world.hasQuit());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunnerBadClicks,
    ::testing::Values(Unclickable{"NoSuchObject", "Nobody",
                                  "script line 2: no such active clickable object 'Nobody'"},
                      Unclickable{"InactiveObject", "Hidden",
                                  "script line 2: no such active clickable object 'Hidden'"},
                      Unclickable{"NotClickable", "Picture",
                                  "script line 2: no such active clickable object 'Picture'"},
                      Unclickable{"OutOfView", "Far away",
                                  "script line 2: 'Far away' is not in view"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ScriptRunner, KeysGoDownAndUpInTheirFrames) {
    ScriptedScene s;
    // "keys x z" takes frames 1 and 2, "hold t" frame 3, "frames 2" frames 4 and 5, "release t"
    // frame 6, and "key t" frames 7 and 8. A hold or a release takes one frame, a full key press
    // two.
    EXPECT_EQ(s.run("keys x z\nhold t\nframes 2\nrelease t\nkey t\n"), ScriptResult::Finished);
    EXPECT_EQ(s.journal, (Journal{"1 down x", "1 down z", "2 up x", "2 up z", "3 down t",
                                  "4 held t", "5 held t", "6 up t", "7 down t", "8 up t"}));
}

TEST(ScriptRunner, NothingRunsAfterAQuit) {
    ScriptedScene s;
    EXPECT_EQ(s.run("frames 2\nquit\nframes 10\n"), ScriptResult::Finished);
    EXPECT_EQ(s.frames(), 2u);
    EXPECT_TRUE(s.world.hasQuit());
}

TEST(ScriptRunner, AnAppThatQuitsEndsTheScript) {
    ScriptedScene s;
    // The app quits in frame 3 of the first 100, and the second command must not run at all.
    s.watcher.quitAtFrame = 3;
    EXPECT_EQ(s.run("frames 100\nframes 100\n"), ScriptResult::Finished);
    EXPECT_EQ(s.frames(), 3u);
}

TEST(ScriptRunner, AShotGoesUnderTheOutputFolderAfterAtLeastOneFrame) {
    ScriptedScene s;
    EXPECT_EQ(s.run("shot menu/first.png\nshot second.png\n"), ScriptResult::Finished);
    // The first shot runs a frame because none has been drawn yet; the second follows in the same
    // frame without another.
    EXPECT_EQ(s.frames(), 1u);
    EXPECT_EQ(s.shots, (std::vector{s.out / "menu/first.png", s.out / "second.png"}));
    // The recorder saves nothing, so the subfolder must have been made by the runner before it
    // asked for the shot.
    EXPECT_TRUE(std::filesystem::is_directory(s.out / "menu"));
}

TEST(ScriptRunner, AFailedShotQuitsAndRunsNothingAfterIt) {
    ScriptedScene s;
    // Replaces the recorder with one that reports failure.
    s.host.saveShot = [](const std::filesystem::path&) { return false; };
    EXPECT_EQ(s.run("shot a.png\nframes 5\n"), ScriptResult::ShotFailed);
    // This is the frame run before the shot; none of the five after it are run.
    EXPECT_EQ(s.frames(), 1u);
    EXPECT_TRUE(s.world.hasQuit());
}

}  // namespace
}  // namespace beatpad
