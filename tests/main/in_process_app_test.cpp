// The shipped app run in this process over the null back end, driven by
// scripts as the spawned program's tests drive the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/in_process_app.h"

namespace beatpad {
namespace {

using Lines = std::vector<std::string>;
using testing::InProcessRun;

// The events that start with the text, without their frames, in order.
Lines events(const InProcessRun& run, const std::string& start) {
    Lines found;
    for (const std::string& line : run.trace) {
        std::string event = line.substr(line.find(' ', 7) + 1);
        if (event.rfind(start, 0) == 0) {
            found.push_back(event);
        }
    }
    return found;
}

InProcessRun play(const std::string& script) {
    return testing::playInProcess(BEATPAD_SHIPPED_ASSETS, script);
}

class InProcessRoom : public ::testing::TestWithParam<int> {};

// The menu, the room, its four pads, the settings panel and its mute button,
// the panel closed, and the menu again.
TEST_P(InProcessRoom, MenuRoomPadsPanelAndMenu) {
    const std::string room = std::to_string(GetParam());
    InProcessRun run = play(
        "wait 1.2\n"
        "click Choose " +
        room +
        "\n"
        "wait 1.5\n"
        "click Pad Left\nclick Pad Down\nclick Pad Up\nclick Pad Right\n"
        "click Setting Button\n"
        "wait 0.3\n"
        "click Mute Button\n"
        "frames 2\n"
        "click Back Button\n"
        "wait 1.2\n"
        "click Menu Button\n"
        "frames 2\n");
    ASSERT_EQ(run.status, 0) << "every object the script clicks was there";
    EXPECT_EQ(events(run, "scene-loaded"),
              (Lines{"scene-loaded 0 Menu", "scene-loaded " + room + " Pads " + room,
                     "scene-loaded 0 Menu"}));
    Lines pads;
    for (const std::string& clip : events(run, "clip Pad ")) {
        pads.push_back(clip.substr(0, clip.find(' ', 9)));
    }
    EXPECT_EQ(pads, (Lines{"clip Pad Left", "clip Pad Left", "clip Pad Down", "clip Pad Down",
                           "clip Pad Up", "clip Pad Up", "clip Pad Right", "clip Pad Right"}))
        << "each press plays its clip twice at once";
    EXPECT_EQ(events(run, "trigger PPP"),
              (Lines{"trigger PPP Player_Left", "trigger PPP Player_Down", "trigger PPP Player_Up",
                     "trigger PPP Player_Right"}))
        << "the character dances to each pad";
    EXPECT_EQ(events(run, "volume"), Lines{"volume 0"}) << "the panel's mute";
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), testing::LogLine{LogLevel::Info, "?!"}),
              1);
    EXPECT_EQ(run.played.size(), events(run, "clip ").size())
        << "the back end was given every clip the world played";
}

INSTANTIATE_TEST_SUITE_P(Rooms, InProcessRoom, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

TEST(InProcessApp, AShotCannotBeTakenAndTheRunSaysSo) {
    InProcessRun run = play("frames 1\nshot menu.png\n");
    EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace beatpad
