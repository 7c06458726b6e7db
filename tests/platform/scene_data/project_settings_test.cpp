/*
 * Feeds JSON text to the project settings parser and checks the values that come out, or the
 * pointer and message of the error it throws. Two tables hold refused input and limits, and both
 * go through one helper that turns a parse into a comparable pair. Further tests cover the build
 * list limit, the wording of errors when the settings are loaded from a folder, and sections that
 * read a top-level key of their own.
 */
#include "platform/scene_data/project_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/scene_data/scene_data_error.h"
#include "platform/scene_data/scene_read_context.h"
#include "platform/scene_manager.h"
#include "support/temporary_directory.h"

namespace beatpad {
namespace {

// An empty object is a valid project. The font default is an absolute path, so it does not depend
// on the assets folder, which is empty here.
TEST(ProjectSettings, MissingEntriesTakeTheirDefaults) {
    ProjectSettings settings = parseProjectSettings("{}", {});
    EXPECT_EQ(settings.windowWidth, 540);
    EXPECT_EQ(settings.windowHeight, 960);
    EXPECT_FLOAT_EQ(settings.fixedStep, 0.02f);
    EXPECT_FLOAT_EQ(settings.pixelsPerUnit, 100.0f);
    EXPECT_EQ(settings.sortingLayers, std::vector<std::string>{"Default"});
    EXPECT_TRUE(settings.buildList.empty());
    EXPECT_EQ(settings.fontPath, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

// Each value differs from its default, except that the sorting layers begin with the default one,
// so an entry that was ignored would show up.
TEST(ProjectSettings, ReadsAFullFile) {
    ProjectSettings settings = parseProjectSettings(R"({
        "window": {"width": 720, "height": 1280},
        "fixedStep": 0.01,
        "pixelsPerUnit": 64,
        "font": "fonts/round.ttf",
        "sortingLayers": ["Default", "Pads", "Transition"],
        "buildList": [{"name": "Menu", "file": "scenes/menu.json"},
                      {"name": "Pads", "file": "scenes/pads.json"}]
    })",
                                                    "/opt/game/assets");
    EXPECT_EQ(settings.windowWidth, 720);
    EXPECT_EQ(settings.windowHeight, 1280);
    EXPECT_FLOAT_EQ(settings.fixedStep, 0.01f);
    EXPECT_FLOAT_EQ(settings.pixelsPerUnit, 64.0f);
    // The font is joined to the assets folder given as the second argument, while the scene files
    // below stay relative to it.
    EXPECT_EQ(settings.fontPath, "/opt/game/assets/fonts/round.ttf");
    EXPECT_EQ(settings.sortingLayers, (std::vector<std::string>{"Default", "Pads", "Transition"}));
    ASSERT_NE(settings.scene("Pads"), nullptr);
    EXPECT_EQ(settings.scene("Pads")->file, "scenes/pads.json");
    // A name that is not in the build list gives null, not an error.
    EXPECT_EQ(settings.scene("Options"), nullptr);

    // The world's settings take only the scene names, in file order; the file paths stay with the
    // project settings.
    WorldSettings world = settings.worldSettings();
    EXPECT_EQ(world.buildList, (std::vector<std::string>{"Menu", "Pads"}));
    EXPECT_EQ(world.sortingLayers, settings.sortingLayers);
    EXPECT_FLOAT_EQ(world.fixedStep, 0.01f);
    EXPECT_EQ(world.screenWidth, 720);
    EXPECT_EQ(world.screenHeight, 1280);
}

// The pointer and the message that text is refused with; both empty when it
// is accepted.
std::pair<std::string, std::string> refusal(const char* text) {
    // An error about the document as a whole has an empty pointer too, so it is the message that
    // tells it from acceptance.
    try {
        parseProjectSettings(text, {});
    } catch (const SceneDataError& e) {
        return {e.pointer(), e.message()};
    }
    return {};
}

// One refused text with the pointer and message expected for it. An empty pointer means the
// document itself.
struct BadProject {
    const char* name;
    const char* text;
    const char* pointer;
    const char* message;
};

// GoogleTest finds this by argument type and shows the JSON text itself when a case fails.
void PrintTo(const BadProject& c, std::ostream* out) {
    *out << c.text;
}

class ProjectSettingsRejects : public ::testing::TestWithParam<BadProject> {};

// Comparing the pair at once fixes both the place and the exact wording of the error.
TEST_P(ProjectSettingsRejects, WithPointerAndMessage) {
    const BadProject& c = GetParam();
    EXPECT_EQ(refusal(c.text), (std::pair<std::string, std::string>(c.pointer, c.message)));
}

// The pointer names the narrowest place that can be blamed: a wrong value is reported at its key,
// a missing key at the object that lacks it, as in /buildList/0, and a duplicate at its second
// occurrence, as in /sortingLayers/2. A syntax error has no pointer and gives line and column
// instead: in the last case the closing brace after the comma is the 26th character.
INSTANTIATE_TEST_SUITE_P(
    Values, ProjectSettingsRejects,
    ::testing::Values(
        BadProject{"NotAnObject", "[]", "", "expected an object"},
        BadProject{"MisspelledKey", R"({"fixedstep": 0.02})", "/fixedstep",
                   "unknown key 'fixedstep'"},
        BadProject{"WindowWidthZero", R"({"window": {"width": 0}})", "/window/width",
                   "must be from 1 to 8192 pixels, not 0"},
        BadProject{"WindowHeightAsString", R"({"window": {"width": 540, "height": "960"}})",
                   "/window/height", "expected an integer"},
        BadProject{"WindowAsArray", R"({"window": [540, 960]})", "/window", "expected an object"},
        BadProject{"NegativeFixedStep", R"({"fixedStep": -0.02})", "/fixedStep",
                   "must be at least 0.001 seconds"},
        BadProject{"PixelsPerUnitZero", R"({"pixelsPerUnit": 0})", "/pixelsPerUnit",
                   "must be greater than 0"},
        BadProject{"NoSortingLayer", R"({"sortingLayers": []})", "/sortingLayers",
                   "at least one sorting layer is needed"},
        BadProject{"SortingLayerTwice", R"({"sortingLayers": ["Default", "UI", "Default"]})",
                   "/sortingLayers/2", "sorting layer 'Default' is listed twice"},
        BadProject{"SortingLayerNumber", R"({"sortingLayers": ["Default", 3]})", "/sortingLayers/1",
                   "expected a string"},
        BadProject{"BuildListAsObject", R"({"buildList": {"Menu": "scenes/menu.json"}})",
                   "/buildList", "expected an array"},
        BadProject{"SceneWithoutFile", R"({"buildList": [{"name": "Menu"}]})", "/buildList/0",
                   "missing 'file'"},
        BadProject{"SceneFileLeavingAssets",
                   R"({"buildList": [{"name": "Menu", "file": "../menu.json"}]})",
                   "/buildList/0/file", "asset path leaves assets/"},
        BadProject{"SceneTwice", R"({"buildList": [{"name": "Menu", "file": "a.json"},
                                     {"name": "Menu", "file": "b.json"}]})",
                   "/buildList/1/name", "scene 'Menu' is listed twice"},
        BadProject{"SceneWithoutName", R"({"buildList": [{"name": "", "file": "a.json"}]})",
                   "/buildList/0/name", "a scene needs a name"},
        BadProject{"FontLeavingAssets", R"({"font": "../../etc/font.ttf"})", "/font",
                   "asset path leaves assets/"},
        BadProject{"ParseError", R"({"window": {"width": 540,})", "",
                   "parse error at line 1, column 26: syntax error while parsing object key - "
                   "unexpected '}'; expected string literal"}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings a frame loop or a renderer cannot run with, and the bounds
// themselves, which are accepted.
struct ProjectBound {
    // Also names the test case, so it must be unique in the table and hold only letters, digits
    // and underscores.
    const char* label;
    const char* text;
    const char* pointer;
    const char* message;  // and the pointer, empty: accepted
};

void PrintTo(const ProjectBound& c, std::ostream* out) {
    *out << c.label;
}

class ProjectBounds : public ::testing::TestWithParam<ProjectBound> {};

// Accepted limits go through the same comparison as refusals: two empty strings equal the empty
// pair returned when nothing is thrown.
TEST_P(ProjectBounds, RefuseWhatCannotRunAndAcceptTheLimits) {
    const ProjectBound& c = GetParam();
    EXPECT_EQ(refusal(c.text), (std::pair<std::string, std::string>(c.pointer, c.message)));
}

// Each side is checked by itself, then the two together. A 1 x 8192 window has both sides in range
// but is refused for its shape, at /window rather than at a side. With a height of 960 the width
// may be 240 to 3840, so 3841 is one pixel too many. A width of 200 given alone is measured
// against the default height of 960, more than 4 times 200. When both sides are out of range, the
// width is reported.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectBounds,
    ::testing::Values(
        ProjectBound{"FixedStepOfNoTime", R"({"fixedStep": 1e-40})", "/fixedStep",
                     "must be at least 0.001 seconds"},
        ProjectBound{"FixedStepOfAThirdFramePerSecond", R"({"fixedStep": 1e-7})", "/fixedStep",
                     "must be at least 0.001 seconds"},
        ProjectBound{"FixedStepJustUnderAMillisecond", R"({"fixedStep": 0.00099})", "/fixedStep",
                     "must be at least 0.001 seconds"},
        ProjectBound{"FixedStepOfAMillisecond", R"({"fixedStep": 0.001})", "", ""},
        ProjectBound{"WindowTallerThanATexture", R"({"window": {"width": 1, "height": 20000}})",
                     "/window/height", "must be from 1 to 8192 pixels, not 20000"},
        ProjectBound{"WindowOfAGigapixel", R"({"window": {"width": 40000, "height": 40000}})",
                     "/window/width", "must be from 1 to 8192 pixels, not 40000"},
        ProjectBound{"WindowOfNegativeWidth", R"({"window": {"width": -540, "height": 960}})",
                     "/window/width", "must be from 1 to 8192 pixels, not -540"},
        ProjectBound{"WindowOnePixelWide", R"({"window": {"width": 1, "height": 8192}})", "/window",
                     "1 x 8192 pixels: the longer side may be at most 4 times the shorter"},
        ProjectBound{"WindowTooWide", R"({"window": {"width": 3841, "height": 960}})", "/window",
                     "3841 x 960 pixels: the longer side may be at most 4 times the shorter"},
        ProjectBound{"WindowNarrowedWithTheDefaultHeight", R"({"window": {"width": 200}})",
                     "/window",
                     "200 x 960 pixels: the longer side may be at most 4 times the shorter"},
        ProjectBound{"WindowOfTheMostAspect", R"({"window": {"width": 240, "height": 960}})", "",
                     ""},
        ProjectBound{"WindowOfTheLargestSide", R"({"window": {"width": 8192, "height": 8192}})", "",
                     ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The loop runs up to and including kMaxScenes, so it writes 32769 entries, one more than allowed.
// The names s0, s1 and so on all differ, which keeps the duplicate name check out of the result;
// the file can be the same throughout.
TEST(ProjectSettings, ABuildListLongerThanAnObjectCanCountIsRejected) {
    std::string text = R"({"buildList": [)";
    for (std::size_t i = 0; i <= SceneManager::kMaxScenes; ++i) {
        // Appended piece by piece: GCC 12 at -O2 takes the temporary of
        // `const char* + std::string` for an overlapping copy (-Wrestrict).
        if (i != 0) {
            text += ',';
        }
        text += R"({"name": "s)";
        text += std::to_string(i);
        text += R"(", "file": "s.json"})";
    }
    text += "]}";
    try {
        parseProjectSettings(text, {});
        // Without this line the test would pass when nothing is thrown, as the expectations are
        // only in the handler.
        ADD_FAILURE() << "the list was accepted";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.pointer(), "/buildList");
        EXPECT_EQ(e.message(), "at most 32768 scenes, not 32769");
    }
}

// Three loads from one folder, with the file first absent, then malformed, then well formed with a
// wrong value. The error text begins with the file name, followed by the pointer if there is one,
// then the message.
TEST(ProjectSettings, LoadErrorsNameTheFileAndLocation) {
    testing::TemporaryDirectory dir;
    const std::filesystem::path& root = dir.path();
    // The folder is still empty here, so this attempt must come before the first write.
    try {
        loadProjectSettings(root);
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const ProjectSettingsError& e) {
        EXPECT_EQ(std::string(e.what()), "project.json: cannot be read: No such file or directory");
    }

    std::ofstream(root / "project.json") << "{\n  \"window\": {\"width\": 540,\n  \"x\"\n}";
    try {
        loadProjectSettings(root);
        ADD_FAILURE() << "a syntax error was accepted";
    } catch (const ProjectSettingsError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "project.json: parse error at line 4, column 1: syntax error while parsing "
                  "object separator - unexpected '}'; expected ':'");
    }

    // Opening the stream truncates the file, so nothing of the malformed text remains. This text
    // parses, and the error therefore carries a pointer.
    std::ofstream(root / "project.json") << R"({"buildList": [{"name": "Menu", "file": 1}]})";
    try {
        loadProjectSettings(root);
        ADD_FAILURE() << "a bad value was accepted";
    } catch (const ProjectSettingsError& e) {
        EXPECT_EQ(std::string(e.what()), "project.json:/buildList/0/file: expected a string");
    }
}

// A section that keeps the value it was given and refuses a string.
class RecordingSection : public ProjectSection {
  public:
    // The top-level key this section answers for; the parser accepts the key only when the section
    // is passed in.
    std::string_view key() const override { return "extra"; }
    void read(const nlohmann::json& value, SceneReadContext& context) override {
        // The section supplies just the message; the pointer /extra in the resulting error comes
        // from the context.
        if (value.is_string()) {
            context.fail("expected no string");
        }
        // Dumped without spaces, so the test compares with {"a":[1]} whatever the spacing of the
        // input.
        seen = value.dump();
    }
    std::string seen;
};

TEST(ProjectSettings, ASectionReadsItsOwnKeyWhichIsUnknownWithoutIt) {
    RecordingSection section;
    // The array holds plain pointers; the sections belong to the test and must live through the
    // parse.
    ProjectSection* sections[] = {&section};
    parseProjectSettings(R"({"fixedStep": 0.01, "extra": {"a": [1]}})", {}, sections);
    EXPECT_EQ(section.seen, R"({"a":[1]})");

    RecordingSection absent;
    ProjectSection* others[] = {&absent};
    parseProjectSettings("{}", {}, others);
    // Even a null value would have been dumped as "null", so the empty string shows that read was
    // not called for an absent key.
    EXPECT_EQ(absent.seen, "");

    struct Case {
        const char* text;
        bool withSection;
        const char* pointer;
        const char* message;
    };
    // The same key fails for two reasons: nobody claims it, or its section refuses the value.
    for (const Case& c : {
             Case{R"({"extra": {}})", false, "/extra", "unknown key 'extra'"},
             Case{R"({"extra": "x"})", true, "/extra", "expected no string"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            parseProjectSettings(c.text, {}, c.withSection ? sections : ProjectSections{});
            ADD_FAILURE() << "accepted";
        } catch (const SceneDataError& e) {
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

}  // namespace
}  // namespace beatpad
