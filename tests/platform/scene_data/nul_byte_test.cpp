// JSON text with a NUL byte after a valid document is refused alike by every
// reader of JSON files: the parser would take the NUL for the end of its input
// and accept whatever follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/file_preferences_store.h"
#include "platform/scene_data/json_scene_source.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/register_platform.h"
#include "platform/scene_data/scene_data_error.h"
#include "support/captured_log.h"
#include "support/fake_asset_store.h"

namespace beatpad {
namespace {

// Reads text as one kind of file; returns what it was refused with, or
// "accepted".
using Reader = std::function<std::string(const std::string& text)>;

// The text goes straight to prepareText, so no scene file is read; the path only names the source.
// The log is captured from just before that call, and the last captured line, if there is one, is
// the refusal.
std::string readScene(const std::string& text) {
    ComponentRegistry registry;
    registerPlatformComponents(registry);
    ProjectSettings settings;
    testing::FakeAssetStore assets;
    JsonSceneSource source(settings, {}, registry, assets);
    testing::CapturedLog log;
    source.prepareText("scenes/a.json", text);
    return log.lines.empty() ? "accepted" : log.lines.back().text;
}

// Returns the message alone, without the pointer, so that one search string fits the three
// readers.
std::string readProject(const std::string& text) {
    try {
        parseProjectSettings(text, {});
    } catch (const SceneDataError& e) {
        return e.message();
    }
    return "accepted";
}

std::string readPreferences(const std::string& text) {
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "nul_byte_prefs.json";
    // The reader runs several times on the same file name, so the file and its ".corrupt"
    // companion left by an earlier run are cleared first.
    std::filesystem::remove(file);
    std::filesystem::remove(std::filesystem::path(file).concat(".corrupt"));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens the file. Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << text;
    testing::CapturedLog log;
    FilePreferencesStore store(file);
    return log.lines.empty() ? "accepted" : log.lines.back().text;
}

struct JsonReader {
    const char* name;
    Reader read;
    std::string document;  // valid on its own
};

void PrintTo(const JsonReader& reader, std::ostream* out) {
    *out << reader.name;
}

class JsonTextWithANulByte : public ::testing::TestWithParam<JsonReader> {};

TEST_P(JsonTextWithANulByte, IsRefusedByEveryReader) {
    const JsonReader& reader = GetParam();
    ASSERT_EQ(reader.read(reader.document), "accepted");
    // The explicit length of 10 is needed: a string built from the bare literal would end at its
    // first NUL.
    const std::string garbage = reader.document + std::string("\0\x01garbage{", 10);
    // Columns count from 1: the scene document has 15 characters, so its NUL is at column 16.
    const std::string where =
        "contains a NUL byte at line 1, column " + std::to_string(reader.document.size() + 1);
    EXPECT_NE(reader.read(garbage).find(where), std::string::npos) << reader.read(garbage);
    const std::string multiline = "\n" + reader.document + std::string("\n\0", 2);
    EXPECT_NE(reader.read(multiline).find("contains a NUL byte at line 3, column 1"),
              std::string::npos)
        << reader.read(multiline);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, JsonTextWithANulByte,
    ::testing::Values(JsonReader{"Scene", readScene, R"({"objects": []})"},
                      JsonReader{"Project", readProject, R"({"fixedStep": 0.02})"},
                      JsonReader{"Preferences", readPreferences, R"({"ADS": 3})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad
