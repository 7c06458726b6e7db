/*
 * Plays scripted keys to the app in a room, the Menu and the transition demo, and reads the trace
 * to see what they did. Each script runs to its end inside runApp before anything is checked; the
 * checks then go by the names, order and frames of the events. Tests that start in a room put
 * kIntoTheFirstRoom before their own script.
 */
#include <gtest/gtest.h>

#include "app_run.h"

namespace beatpad::testing {
namespace {

// The last wait outlasts the covering, the load and the uncovering. The chooser's press is also
// the first advert request, which shows nothing but arms the next.
const std::string kIntoTheFirstRoom = "wait 1.2\nclick Choose 1\nwait 1.5\n";

class RoomKeys : public AppTest {};

TEST_F(RoomKeys, ArrowsPlayTheFourPadsAndSpaceTheStar) {
    AppRun run = runApp(kIntoTheFirstRoom + "key left\nkey down\nkey up\nkey right\nkey space\n");
    EXPECT_EQ(run.eventNames("trigger"),
              (Lines{"trigger PPP Player_Left", "trigger PPP Player_Down", "trigger PPP Player_Up",
                     "trigger PPP Player_Right"}));
    EXPECT_EQ(run.count("clip Pad Left"), 2u);
    EXPECT_EQ(run.count("clip Cheer Button clips/cheer.wav"), 1u);
}

TEST_F(RoomKeys, KeysHeldTogetherPlayTheirPadsInTheSameFrame) {
    AppRun run = runApp(kIntoTheFirstRoom + "keys left right\n");
    std::vector<TraceEvent> triggers = run.events("trigger");
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0].frame, triggers[1].frame);
}

TEST_F(RoomKeys, EscapeClosesTheOpenSettingsPanelAndOtherwiseGoesToTheMenu) {
    AppRun run = runApp(kIntoTheFirstRoom +
                        "click Setting Button\nwait 0.2\nkey escape\nwait 1.5\n"
                        "key left\nkey escape\nwait 0.5\n");
    EXPECT_EQ(run.eventNames("scene-loaded"),
              (Lines{"scene-loaded 0 Menu", "scene-loaded 1 Pads 1", "scene-loaded 0 Menu"}))
        << "the first escape closed the panel, the second went to the Menu";
    EXPECT_EQ(run.count("trigger PPP Player_Left"), 1u) << "the panel was closed by then";
}

TEST_F(RoomKeys, EscapeClosesTheMenusPanelAndLeavesTheDemoButNotTheMenu) {
    AppRun run = runApp(
        "wait 1.2\nkey escape\nwait 1\nclick Setting Button\nwait 0.2\n"
        "key escape\nwait 1.5\nkey t\nwait 2\nkey escape\nwait 0.5\n");
    std::vector<TraceEvent> grids = run.events("grid-built");
    Lines kinds;
    for (const TraceEvent& grid : grids) {
        // Keeps the last word: "grid-built 9x17 Out" gives "Out".
        kinds.push_back(grid.event.substr(grid.event.rfind(' ') + 1));
    }
    // The closing panel and the way into the demo each give an Out and an In; the last In has no
    // Out before it, as escape leaves the demo without a covering.
    EXPECT_EQ(kinds, (Lines{"In", "Out", "In", "Out", "In", "In"}))
        << "the Menu uncovered, the panel closed under a covering, the demo came and went";
    EXPECT_EQ(run.eventNames("scene-loaded"),
              (Lines{"scene-loaded 0 Menu", "scene-loaded 4 Transition Block Demo",
                     "scene-loaded 0 Menu"}))
        << "escape on the bare Menu stayed there; in the demo it went back to the Menu";
}

TEST_F(RoomKeys, KeysDoNothingWhileTheAdvertCoversTheScreen) {
    // The second chooser's request shows the advert that the first armed, so it is up for the
    // first two keys; the wait of 4 outlasts it.
    AppRun run = runApp(kIntoTheFirstRoom +
                        "click Menu Button\nwait 0.6\nclick Choose 2\nwait 1.0\n"
                        "key left\nkey escape\nwait 4\nkey left\n");
    ASSERT_EQ(run.eventNames("ad-shown"), Lines{"ad-shown Interstitial_Android"});
    // An escape that got through would have added a load of the Menu here.
    EXPECT_EQ(run.eventNames("scene-loaded").back(), "scene-loaded 2 Pads 2");
    std::vector<TraceEvent> triggers = run.events("trigger");
    ASSERT_EQ(triggers.size(), 1u) << "only the press after the advert";
    EXPECT_GT(triggers[0].frame, run.events("ad-finished")[0].frame);
}

}  // namespace
}  // namespace beatpad::testing
