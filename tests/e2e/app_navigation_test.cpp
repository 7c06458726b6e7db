/*
 * Checks how the app moves between scenes and how the debug keys act on time and on the transition
 * blocks. The trace gives the frame of each covering, load and uncovering, and the tests compare
 * those frames; screenshots taken by the script show how much of the view the blocks hide. Scripts
 * count in seconds or frames, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "app_run.h"

namespace beatpad::testing {
namespace {

// The frame of the first event that starts with the text, or -1.
int frameOf(const AppRun& run, const std::string& start) {
    std::vector<TraceEvent> found = run.events(start);
    return found.empty() ? -1 : found.front().frame;
}

class Chooser : public AppTest {};

TEST_F(Chooser, CoversLoadsItsSceneHalfASecondLaterAndUncovers) {
    // The 26 frames put the first shot late in the covering but before the load, which comes about
    // 30 frames after it starts.
    AppRun run = runApp(
        "wait 1.2\n"
        "click Choose 3\n"
        "frames 26\n"
        "shot covered.png\n"
        "wait 1.5\n"
        "shot uncovered.png\n");
    int covering = frameOf(run, "grid-built 9x17 Out");
    int loaded = frameOf(run, "scene-loaded 3 Pads 3");
    // frameOf gives -1 for a missing event, so this stops the test before the difference below is
    // taken from a covering that never came.
    ASSERT_GT(covering, 0);
    EXPECT_NEAR(loaded - covering, 30, 1) << "0.5 s at 60 frames a second";
    std::vector<TraceEvent> uncovering = run.events("grid-built 9x17 In");
    ASSERT_FALSE(uncovering.empty());
    // The Menu's own opening also builds an In grid, so the last one is the room's.
    EXPECT_GE(uncovering.back().frame, loaded);
    // blockCover samples 21 rows of 13 points, 273 in all: above 0.9 at least 246 must show block
    // colour.
    EXPECT_GT(blockCover(shot("covered.png")), 0.9);
    EXPECT_EQ(blockCover(shot("uncovered.png")), 0.0);
}

TEST_F(Chooser, TwoQuickPressesLoadOnce) {
    AppRun run = runApp("wait 1.2\nclick Choose 1\nclick Choose 1\nwait 1.5\n");
    EXPECT_EQ(run.eventNames("scene-loaded"),
              (Lines{"scene-loaded 0 Menu", "scene-loaded 1 Pads 1"}));
    EXPECT_EQ(run.count("grid-built 9x17 Out"), 1u);
    // Requests flip this value between 0 and 1, so a second one would have left 0.
    EXPECT_EQ(storedPreferences()["ShowAD"], 1) << "one interstitial request";
}

TEST_F(Chooser, APlainSceneButtonLoadsAtOnceWithoutATransition) {
    // The pad's clip marks the frame its press went down (pads sound on
    // press); the next click ends three frames later.
    AppRun run =
        runApp("wait 1.2\nclick Choose 1\nwait 1.5\nclick Pad Left\nclick Menu Button\nframes 2\n");
    int padClicked = frameOf(run, "clip Pad Left");
    std::vector<TraceEvent> loads = run.events("scene-loaded");
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[2].event, "scene-loaded 0 Menu");
    EXPECT_EQ(loads[2].frame, padClicked + 3) << "in the frame of the click";
    EXPECT_EQ(run.count("grid-built 9x17 Out"), 1u) << "only the chooser's";
}

class DebugKeys : public AppTest {};

// The time scale each frame ends with, by frame, from the trace.
std::map<int, std::string> timeScaleAtFrameEnd(const AppRun& run) {
    // Events come in trace order, so a later one in the same frame overwrites the earlier: with q
    // and w both held, "0" then "0.3" leaves "0.3".
    std::map<int, std::string> last;
    for (const TraceEvent& e : run.events("timescale ")) {
        last[e.frame] = e.event.substr(10);
    }
    return last;
}

TEST_F(DebugKeys, QWAndEStopSlowAndRestoreTimeTheLaterWinning) {
    AppRun run = runApp(
        "wait 0.6\n"
        "hold q\nframes 2\n"
        "hold w\nframes 2\n"
        "hold e\nframes 2\n"
        "release q\nrelease w\nrelease e\nframes 2\n"
        "hold w\nframes 2\nrelease w\nframes 2\n");
    std::map<int, std::string> scale = timeScaleAtFrameEnd(run);
    std::vector<std::string> sequence;
    // The map runs in frame order, and repeats are dropped, so a key held over several frames adds
    // one entry.
    for (const auto& [frame, value] : scale) {
        if (sequence.empty() || sequence.back() != value) {
            sequence.push_back(value);
        }
    }
    EXPECT_EQ(sequence, (Lines{"0", "0.3", "1", "0.3"}));
    EXPECT_EQ(run.events("timescale").back().event, "timescale 0.3") << "kept once released";
}

TEST_F(DebugKeys, TChangesSceneThroughACovering) {
    AppRun run = runApp("wait 0.6\nkey t\nwait 1.5\n");
    int covering = frameOf(run, "grid-built 9x17 Out");
    int loaded = frameOf(run, "scene-loaded 4 Transition Block Demo");
    ASSERT_GT(covering, 0);
    // A load without a covering would come at once; a missing one gives -1 and fails here too.
    EXPECT_GT(loaded, covering + 10);
}

TEST_F(DebugKeys, GCoversAndHUncoversWithoutASceneChange) {
    AppRun run = runApp("wait 0.6\nkey g\nwait 1\nshot g.png\nkey h\nwait 1\nshot h.png\n");
    EXPECT_EQ(run.eventNames("scene-loaded"), Lines{"scene-loaded 0 Menu"});
    EXPECT_GT(blockCover(shot("g.png")), 0.99);
    EXPECT_EQ(blockCover(shot("h.png")), 0.0);
    int covered = frameOf(run, "grid-built 9x17 Out");
    std::vector<TraceEvent> uncovering = run.events("grid-built 9x17 In");
    ASSERT_FALSE(uncovering.empty());
    // The wait between g and h is 60 frames, so this In grid comes from h and not from the Menu's
    // opening.
    EXPECT_GT(uncovering.back().frame, covered + 50);
}

}  // namespace
}  // namespace beatpad::testing
