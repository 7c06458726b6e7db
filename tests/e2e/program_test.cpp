/*
 * Runs the built program as a child process and judges it from outside, by its exit status, its
 * output lines and the files it leaves. Most tests hand a short script to runScript; those that
 * need other options or another environment build the command line for runToEnd. Status 0 stands
 * for a run that ended well, 2 for a script or option that is refused, and 1 for a run that fails
 * on its files or folders. Runs within one test share the prefs file, which is how a second run
 * sees what the first one saved.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e_support.h"
#include "support/png_image.h"

namespace beatpad::testing {
namespace {

using Lines = std::vector<std::string>;

// Comparing parsed JSON leaves spacing and key order free. Text that is not JSON makes parse
// throw, which GoogleTest reports as a failure of the running test.
nlohmann::json preferencesIn(const fs::path& file) {
    return nlohmann::json::parse(readFile(file));
}

class Script : public ProgramTest {};

TEST_F(Script, AClickReachesTheButtonAndTheTraceFramesTheRun) {
    Finished run = runScript("click Hello Button\n", {"--trace"});
    EXPECT_EQ(run.status, 0) << run.errors;
    // The whole output is compared, so an extra line fails as well as a missing one, and saving
    // has to come before quitting. The parentheses keep the macro from splitting the braced list
    // at its commas.
    EXPECT_EQ(run.lines, (Lines{"trace: 0 scene-loaded 0 Fixture", "info: Hello clicked",
                                "trace: 2 prefs-saved", "trace: 2 quit"}));
}

TEST_F(Script, OnlyButtonsAPersonCouldPressReact) {
    Finished run = runScript(
        "click Covered Button\n"  // under a pointer blocker
        "click Open Button\n"     // shows Panel Button and switches itself off
        "click Open Button\n"
        "click Panel Button\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    // The first three clicks print nothing, yet none of them is a script error, since the status
    // is 0. Panel Button can answer only because the first click on Open Button showed it.
    EXPECT_EQ(run.lines, Lines{"info: Panel clicked"});
}

TEST_F(Script, AnObjectThatIsNotShownCannotBeClickedAndStopsTheRun) {
    // The first command is good, so the failure comes while the script is running, after the scene
    // has loaded. The last click would print "info: Hello clicked" if the run went on.
    Finished run = runScript("frames 3\nclick Panel Button\nclick Hello Button\n", {"--trace"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.lines, (Lines{"trace: 0 scene-loaded 0 Fixture",
                                "error: script line 2: no such active clickable object 'Panel "
                                "Button'"}));
    EXPECT_FALSE(fs::exists(prefs)) << "a failed run does not quit, so saves nothing";
}

struct BadScript {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* script;
    // The whole of the expected output, not just a part of it.
    const char* error;
};

class BadScripts : public ProgramTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScripts, AreRefusedBeforeAnythingRuns) {
    Finished run = runScript(GetParam().script, {"--trace"});
    EXPECT_EQ(run.status, 2);
    // With --trace on, a loaded scene would add a scene-loaded line. Its absence shows that the
    // script is checked to its end first, even where the bad line follows a good "frames 1".
    EXPECT_EQ(run.lines, Lines{GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScripts,
    ::testing::Values(
        BadScript{"UnknownCommand", "dance\n", "error: script line 1: unknown command 'dance'"},
        BadScript{"WaitWithoutSeconds", "# warm up\nframes 1\nwait a while\n",
                  "error: script line 3: expected wait SECONDS"},
        BadScript{"WaitForAWord", "wait soon\n",
                  "error: script line 1: bad number 'soon': expected seconds, 0 or more"},
        BadScript{"UnknownKey", "frames 1\nkeys x f13\n",
                  "error: script line 2: unknown key 'f13'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Script, QuitEndsTheRunAsAPersonWould) {
    // The click after quit would print a line if it were still carried out.
    Finished run = runScript("frames 1\nquit\nclick Hello Button\n", {"--trace"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines,
              (Lines{"trace: 0 scene-loaded 0 Fixture", "trace: 1 prefs-saved", "trace: 1 quit"}));
}

class Preferences : public ProgramTest {};

TEST_F(Preferences, AreSavedAtQuitAndReadByTheNextRun) {
    ASSERT_EQ(runScript("click Advert Button\n").status, 0);
    EXPECT_EQ(preferencesIn(prefs), (nlohmann::json{{"ShowAD", 1}}));
    // The same click now gives 0, because the run starts from the saved 1. A run that ignored the
    // file would end with 1 again.
    ASSERT_EQ(runScript("click Advert Button\n").status, 0);
    EXPECT_EQ(preferencesIn(prefs), (nlohmann::json{{"ShowAD", 0}}));
}

TEST_F(Preferences, ACorruptFileIsMovedAsideAndTheRunGoesOn) {
    // The closing brace is left out to make the JSON invalid. The temporary stream closes at the
    // end of the statement, so the text is on disk before the program starts.
    std::ofstream(prefs) << "{\"ShowAD\": 1";
    Finished run = runScript("click Advert Button\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u) << joined(run.lines);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(run.lines[0].rfind("warning: ", 0), 0u) << run.lines[0];
    EXPECT_EQ(readFile(folder / "prefs.json.corrupt"), "{\"ShowAD\": 1");
    // The click gives 1, as in a first run. Had the 1 in the corrupt file been used, the click
    // would have turned it to 0.
    EXPECT_EQ(preferencesIn(prefs), (nlohmann::json{{"ShowAD", 1}}));
}

TEST_F(Preferences, GoToThePerUserDataFolderByDefault) {
    // No --prefs is given, so the program picks the place itself. XDG_DATA_HOME points into the
    // test's folder to keep the run away from the user's own data.
    Finished run = runToEnd({kProgram.string(), "--headless", "--assets", kFixture.string(),
                             "--script", writeScript("click Advert Button\n").string()},
                            {{"XDG_DATA_HOME", (folder / "data").string()}}, folder);
    EXPECT_EQ(run.status, 0) << joined(run.lines);
    EXPECT_EQ(preferencesIn(folder / "data/beatpad/beatpad/prefs.json"),
              (nlohmann::json{{"ShowAD", 1}}));
}

class Shots : public ProgramTest {};

TEST_F(Shots, AreWhatTheWindowWouldShow) {
    // Shot paths are relative to the out folder, and nothing here creates "menu" beforehand.
    Finished run = runScript("frames 1\nshot before.png\nclick Open Button\nshot menu/after.png\n");
    ASSERT_EQ(run.status, 0) << joined(run.lines);
    std::optional<PngImage> before = PngImage::read(out / "before.png");
    std::optional<PngImage> after = PngImage::read(out / "menu/after.png");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->width, 540);
    EXPECT_EQ(before->height, 960);
    // The camera shows 9.6 units over 960 pixels: world (x, y) is pixel
    // (270 + 100x, 480 - 100y).
    EXPECT_EQ(before->at(5, 5), (Rgb{0, 0, 255})) << "background";
    // World (0, 3): 270 + 100 * 0 = 270 and 480 - 100 * 3 = 180.
    EXPECT_EQ(before->at(270, 180), (Rgb{255, 0, 0})) << "Hello Button";
    // World (1.3, 0). The same pixel is read in both shots, so the change from blue to yellow
    // comes from the panel being shown.
    EXPECT_EQ(before->at(400, 480), (Rgb{0, 0, 255})) << "Panel Button, hidden";
    EXPECT_EQ(after->at(400, 480), (Rgb{255, 255, 0})) << "Panel Button, shown";
}

TEST_F(Shots, ThatCannotBeWrittenFailTheRun) {
    fs::create_directories(out);
    // "taken" is a regular file, so no folder of that name can be made for the shot. The script
    // itself is well formed, hence status 1 and not 2.
    std::ofstream(out / "taken") << "a file where a folder should be";
    Finished run = runScript("shot taken/x.png\nframes 5\n");
    EXPECT_EQ(run.status, 1);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back().rfind("error: cannot save the shot ", 0), 0u) << run.lines.back();
}

class Tour : public ProgramTest {};

TEST_F(Tour, PlaysWithoutADisplayAndSaysWhereTheShotsAre) {
    // nullopt takes a variable out of the child's environment. Neither --headless nor --script is
    // passed: the lack of a display alone has to lead to a headless run, and the tour is what
    // plays.
    Finished run = runToEnd({kProgram.string(), "--prefs", prefs.string(), "--out", out.string()},
                            {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}, folder);
    ASSERT_EQ(run.status, 0) << joined(run.lines) << run.errors;
    ASSERT_GE(run.lines.size(), 2u);
    EXPECT_EQ(run.lines.front(),
              "info: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless");
    EXPECT_EQ(run.lines.back(), "info: the tour's shots are in " + out.string());
    int shots = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (entry.path().extension() == ".png") {
            ++shots;
            std::optional<PngImage> image = PngImage::read(entry.path());
            ASSERT_TRUE(image) << entry.path();
            EXPECT_EQ(image->width, 540);
            EXPECT_EQ(image->height, 960);
        }
    }
    // Without this, a tour that wrote no shots would pass, as the checks in the loop would never
    // run.
    EXPECT_GT(shots, 0);
}

class CommandLine : public ProgramTest {};

TEST_F(CommandLine, HelpAndVersionAnswerAndExit) {
    Finished help = runToEnd({kProgram.string(), "--help"});
    EXPECT_EQ(help.status, 0);
    std::string text = joined(help.lines);
    for (const char* option : {"--headless", "--script", "--prefs", "--seed", "--trace", "--out",
                               "--assets", "--version"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
    Finished version = runToEnd({kProgram.string(), "--version"});
    EXPECT_EQ(version.status, 0);
    // The two literals are joined at compile time, so BEATPAD_VERSION must be defined as a quoted
    // string.
    EXPECT_EQ(version.lines, Lines{"beatpad " BEATPAD_VERSION});
}

TEST_F(CommandLine, BadOptionsAndAssetFoldersAreErrors) {
    Finished unknown = runToEnd({kProgram.string(), "--dance"});
    EXPECT_EQ(unknown.status, 2);
    ASSERT_EQ(unknown.lines.size(), 1u);
    EXPECT_EQ(unknown.lines[0].rfind("error: ", 0), 0u) << unknown.lines[0];

    Finished seed = runToEnd({kProgram.string(), "--headless", "--seed", "many"});
    EXPECT_EQ(seed.status, 2);

    // The option is well formed but the folder holds no project.json, so this is status 1 and not
    // a usage error.
    Finished assets = runToEnd({kProgram.string(), "--headless", "--assets", folder.string()});
    EXPECT_EQ(assets.status, 1);
    EXPECT_EQ(assets.lines,
              Lines{"error: no project.json in the assets folder " + folder.string()});
}

// Values without a meaning for an option are usage errors, and the message
// names the bound in a few digits.
struct BadOptionValue {
    const char* label;
    const char* option;
    const char* value;
    // The words expected between "expected " and ", not" in the message.
    const char* bound;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it the struct would
// be shown as raw bytes, which are pointers and can differ from run to run.
void PrintTo(const BadOptionValue& c, std::ostream* out) {
    *out << c.label;
}

class BadOptionValues : public ProgramTest, public ::testing::WithParamInterface<BadOptionValue> {};

TEST_P(BadOptionValues, AreUsageErrorsThatNameTheBound) {
    const BadOptionValue& c = GetParam();
    Finished run = runToEnd({kProgram.string(), "--headless", c.option, c.value});
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.lines.size(), 1u) << joined(run.lines);
    // For FillNotANumber this is "error: --ad-fill: expected seconds from 0 to 86400, not 'nan'
    // (see beatpad --help)".
    EXPECT_EQ(run.lines[0], "error: " + std::string(c.option) + ": expected " + c.bound +
                                ", not '" + c.value + "' (see beatpad --help)");
}

// The rows are values that simple parsing lets through. A nan is neither below 0 nor above 86400,
// so a check for those two alone misses it, and 1e400 is too large for a double. strtoull would
// take "-1" as 18446744073709551615 and "+5" as 5. The seed 18446744073709551616 is one more than
// 64 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptionValues,
    ::testing::Values(
        BadOptionValue{"FillNotANumber", "--ad-fill", "nan", "seconds from 0 to 86400"},
        BadOptionValue{"LengthNotANumber", "--ad-length", "nan", "seconds from 0 to 86400"},
        BadOptionValue{"FillNegative", "--ad-fill", "-1", "seconds from 0 to 86400"},
        BadOptionValue{"FillNever", "--ad-fill", "inf", "seconds from 0 to 86400"},
        BadOptionValue{"LengthBeyondADouble", "--ad-length", "1e400", "seconds from 0 to 86400"},
        BadOptionValue{"SeedNegative", "--seed", "-1",
                       "a whole number from 0 to 18446744073709551615"},
        BadOptionValue{"SeedWithAnExponent", "--seed", "1e23",
                       "a whole number from 0 to 18446744073709551615"},
        BadOptionValue{"SeedOfTwoToTheSixtyFour", "--seed", "18446744073709551616",
                       "a whole number from 0 to 18446744073709551615"},
        BadOptionValue{"SeedWithASign", "--seed", "+5",
                       "a whole number from 0 to 18446744073709551615"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CommandLine, OptionValuesAtTheirBoundsRun) {
    // Both ends of a range are allowed: the largest 64-bit seed, 0 and 86400 are all accepted.
    Finished run = runScript(
        "frames 1\n", {"--seed", "18446744073709551615", "--ad-fill", "0", "--ad-length", "86400"});
    EXPECT_EQ(run.status, 0) << run.errors;
}

}  // namespace
}  // namespace beatpad::testing
