/*
 * Checks the settings that outlive a run, and the font the project ships. Runs within one test
 * share a preferences file, so a test can mute in one run and see the effect in the next, or write
 * the file before the app starts. The results are read from the log, the volume events in the
 * trace and the file as it stands after the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app_run.h"

namespace beatpad::testing {
namespace {

// Mute Button toggles, so the same script mutes a first run and unmutes the one after it.
const std::string kOpenSettingsAndMute =
    "wait 0.6\n"
    "click Setting Button\n"
    "wait 0.1\n"
    "click Mute Button\n"
    "frames 2\n";

class MuteSetting : public AppTest {};

TEST_F(MuteSetting, MutingLogsAndPersistsAndTheNextRunStartsMuted) {
    AppRun first = runApp(kOpenSettingsAndMute);
    EXPECT_EQ(first.logged("info: ?!"), 1u);
    EXPECT_EQ(first.eventNames("volume"), Lines{"volume 0"});
    EXPECT_EQ(storedPreferences()["SoundIsMute"], 1);

    AppRun second = runApp(kOpenSettingsAndMute);
    ASSERT_FALSE(second.events("volume").empty());
    EXPECT_EQ(second.events("volume")[0].event, "volume 0");
    EXPECT_EQ(second.events("volume")[0].frame, 1) << "muted from the first frame";
    // The stored mute gives the first event, the button press the second.
    EXPECT_EQ(second.eventNames("volume"), (Lines{"volume 0", "volume 1"}));
    EXPECT_EQ(second.logged("info: ?!"), 0u) << "unmuting says nothing";
    EXPECT_EQ(storedPreferences()["SoundIsMute"], 0);
}

TEST_F(MuteSetting, AFirstRunPlaysAtFullVolume) {
    AppRun run = runApp("frames 3\n");
    EXPECT_TRUE(run.events("volume").empty()) << "the volume starts at 1 and stays there";
}

class ResetChord : public AppTest {
  protected:
    // All three values are set beforehand, so an emptied file differs from an untouched one.
    void SetUp() override {
        AppTest::SetUp();
        storePreferences({{"SoundIsMute", 1}, {"ADS", 7}, {"ShowAD", 1}});
    }
};

TEST_F(ResetChord, XWithZInOneFrameEmptiesThePreferencesFile) {
    AppRun run = runApp("frames 2\nkeys x z\nframes 2\n");
    EXPECT_EQ(run.logged("info: Re0"), 1u);
    EXPECT_EQ(run.count("prefs-cleared"), 1u);
    EXPECT_EQ(storedPreferences(), nlohmann::json::object());
    // The one event comes from the stored mute at the start; clearing the file adds no second.
    EXPECT_EQ(run.eventNames("volume"), Lines{"volume 0"}) << "the sound stays muted";
}

TEST_F(ResetChord, XAndZOneAfterTheOtherOrOneHeldDoNothing) {
    // Tries x and z in turn, then z while x has been down for 0.15 s: both must go down in the
    // same frame to count.
    AppRun run = runApp("frames 2\nkey x\nkey z\nhold x\nwait 0.15\nkey z\nrelease x\nframes 2\n");
    EXPECT_EQ(run.logged("info: Re0"), 0u);
    EXPECT_EQ(run.count("prefs-cleared"), 0u);
    EXPECT_EQ(storedPreferences(), (nlohmann::json{{"SoundIsMute", 1}, {"ADS", 7}, {"ShowAD", 1}}));
}

class ShippedFont : public AppTest {};

// Labels do not depend on a font the system may lack.
TEST_F(ShippedFont, TheProjectNamesAFontInsideItsAssetsThatTheAppDrawsWith) {
    nlohmann::json project = nlohmann::json::parse(readFile(kShippedAssets / "project.json"));
    // Without the key, the lookup below would yield null and get would throw.
    ASSERT_TRUE(project.contains("font"));
    fs::path font = project["font"].get<std::string>();
    // Joining an absolute path to the assets folder drops the folder, so the file check alone
    // would accept a system font.
    EXPECT_TRUE(font.is_relative()) << font;
    EXPECT_TRUE(fs::is_regular_file(kShippedAssets / font)) << font;
    AppRun run = runApp("frames 2\n");
    EXPECT_TRUE(std::none_of(run.log.begin(), run.log.end(), [](const std::string& line) {
        return line.rfind("error:", 0) == 0;
    })) << joined(run.log);
}

}  // namespace
}  // namespace beatpad::testing
