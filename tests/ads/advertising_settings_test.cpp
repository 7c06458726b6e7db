/*
 * Checks how the advertising settings are read from a project's JSON, how bad values are refused,
 * and how an environment variable replaces the game identifier. The first two tests go through
 * parse, which hands one advertising section to the project parser and returns what it collected.
 * The third builds its settings directly and changes the process environment, so it unsets the
 * variable at its start and again at its end.
 */
#include "ads/advertising_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/scene_data/scene_data_error.h"

namespace beatpad {
namespace {

AdvertisingSettings parse(const char* text) {
    AdvertisingSection section;
    // The parser fills the section through this pointer, so section has to outlive the call and
    // its settings are read afterwards.
    ProjectSection* sections[] = {&section};
    parseProjectSettings(text, {}, sections);
    return section.settings;
}

TEST(AdvertisingSettings, ReadFromTheirSectionOfTheProject) {
    // An empty project does not mention advertising, so these are the values the section starts
    // with; test mode is on unless the project turns it off.
    AdvertisingSettings defaults = parse("{}");
    EXPECT_EQ(defaults.gameId, "");
    EXPECT_TRUE(defaults.testMode);
    EXPECT_TRUE(defaults.placements.empty());

    AdvertisingSettings read = parse(R"({"fixedStep": 0.01,
        "advertising": {"gameId": "4711", "testMode": false,
                        "placements": ["Banner_Android", "Interstitial_Android"]}})");
    EXPECT_EQ(read.gameId, "4711");
    EXPECT_FALSE(read.testMode);
    EXPECT_EQ(read.placements,
              (std::vector<std::string>{"Banner_Android", "Interstitial_Android"}));
}

TEST(AdvertisingSettings, BadValuesAreRefusedWithTheirPointer) {
    struct Case {
        const char* text;
        const char* pointer;
        const char* message;
    };
    for (const Case& c : {
             Case{R"({"advertising": {"gameId": 4711}})", "/advertising/gameId",
                  "expected a string"},
             Case{R"({"advertising": {"testMode": "yes"}})", "/advertising/testMode",
                  "expected true or false"},
             Case{R"({"advertising": {"placement": []}})", "/advertising/placement",
                  "unknown key 'placement'"},
             Case{R"({"advertising": []})", "/advertising", "expected an object"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            parse(c.text);
            // Reached only when parse did not throw; without it, an accepted bad value would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const SceneDataError& e) {
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(AdvertisingSettings, TheEnvironmentOverridesTheGameIdWhenSetAndNotEmpty) {
    AdvertisingSettings project{.gameId = "project-game", .placements = {}};
    ::unsetenv(kAdvertisingGameIdVariable);
    EXPECT_EQ(withEnvironmentGameId(project).gameId, "project-game");
    ::setenv(kAdvertisingGameIdVariable, "", 1);
    EXPECT_EQ(withEnvironmentGameId(project).gameId, "project-game");
    ::setenv(kAdvertisingGameIdVariable, "9001", 1);
    EXPECT_EQ(withEnvironmentGameId(project).gameId, "9001");
    ::unsetenv(kAdvertisingGameIdVariable);
}

}  // namespace
}  // namespace beatpad
