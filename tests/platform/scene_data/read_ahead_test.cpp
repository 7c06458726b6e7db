/*
 * Checks when a scene announced with expect is read ahead and when the following load uses that
 * text. Each scenario runs some frames, rewrites the scene file on disk, then loads it; the name
 * of the object that appears tells which text was used. The fixture supplies the world, the files
 * and the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "scene_fixture.h"

namespace beatpad::testing {
namespace {

// The room's file is rewritten after the frames have run: the load shows
// which version it made, the one read ahead or the one on disk at the load.
struct ReadAheadCase {
    const char* label;
    bool readsAhead;
    int frames;
    const char* loadedBetween;
    const char* made;
};

void PrintTo(const ReadAheadCase& c, std::ostream* out) {
    *out << c.label;
}

class ReadAhead : public SceneFixture, public ::testing::WithParamInterface<ReadAheadCase> {};

TEST_P(ReadAhead, TheLoadTakesWhatWasReadAheadOnlyWhenItIsTheLatestPrepared) {
    const ReadAheadCase& c = GetParam();
    addScene("start", R"({"objects": [{"name": "Start"}]})");
    addScene("other", R"({"objects": [{"name": "Other"}]})");
    addScene("room", R"({"objects": [{"name": "Ahead"}]})");
    ASSERT_TRUE(load("start"));
    // Set after the start scene is loaded and before expect, so the request is made under the
    // setting being tested.
    world().scenes().setReadsAhead(c.readsAhead);
    world().scenes().expect("room");
    runFrames(c.frames);
    // An empty name means no load in between.
    if (*c.loadedBetween != '\0') {
        ASSERT_TRUE(load(c.loadedBetween));
    }
    std::ofstream(root_ / "scenes/room.json", std::ios::binary)
        << R"({"objects": [{"name": "OnDisk"}]})";

    ASSERT_TRUE(load("room"));
    EXPECT_NE(find(c.made), nullptr);
    // The earlier scene's object is gone, so the count is of the room alone.
    EXPECT_EQ(world().objectCount(), 1u);
    EXPECT_TRUE(log_.lines.empty());
}

// Two frames are needed: after one the file has not been read, and the load finds the rewritten
// text. Loading "other" in between discards what was read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAhead,
    ::testing::Values(ReadAheadCase{"read_at_the_end_of_the_next_frame", true, 2, "", "Ahead"},
                      ReadAheadCase{"not_in_the_frame_that_expects_it", true, 1, "", "OnDisk"},
                      ReadAheadCase{"never_when_reading_ahead_is_off", false, 3, "", "OnDisk"},
                      ReadAheadCase{"dropped_by_another_load", true, 2, "other", "OnDisk"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReadAhead, AnUnknownSceneIsLeftToItsLoadToReport) {
    addScene("start", R"({"objects": [{"name": "Start"}]})");
    ASSERT_TRUE(load("start"));
    world().scenes().setReadsAhead(true);
    world().scenes().expect("nowhere");
    // Index 7 is past the end of a build list of one scene; like the unknown name, it logs
    // nothing.
    world().scenes().expect(7);
    runFrames(2);
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_NE(find("Start"), nullptr);
}

// A long file would give up at the load; a small one shows it is read again.
TEST_F(ReadAhead, IsReadAgainWhenTheProgramIsQuittingAtTheLoad) {
    addScene("start", R"({"objects": [{"name": "Start"}]})");
    addScene("room", R"({"objects": [{"name": "Ahead"}]})");
    bool quitting = false;
    interruptWith([&quitting] { return quitting; });
    ASSERT_TRUE(load("start"));
    world().scenes().setReadsAhead(true);
    world().scenes().expect("room");
    runFrames(2);
    std::ofstream(root_ / "scenes/room.json", std::ios::binary)
        << R"({"objects": [{"name": "OnDisk"}]})";

    // Set only after the frames, so the read ahead itself was not interrupted.
    quitting = true;
    ASSERT_TRUE(load("room"));
    EXPECT_NE(find("OnDisk"), nullptr);
}

}  // namespace
}  // namespace beatpad::testing
