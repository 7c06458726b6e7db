#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world.h"

namespace beatpad {

struct SceneEntry {
    std::string name;
    std::string file;  // relative to the assets folder
};

struct AdvertisingSettings {
    std::string gameId;
    bool testMode = true;
    std::vector<std::string> placements;
};

// A window's side fits the largest texture that renderers commonly make. The
// block grid of a screen transition has as many rows as its width in blocks
// times height / width, so a bounded aspect keeps it to a few hundred rows.
inline constexpr int kMaximumWindowSide = 8192;
inline constexpr int kMaximumWindowAspect = 4;  // the longer side to the shorter
// With at least a millisecond per fixed step, the frame delta's clamp bounds
// the fixed steps that one frame runs to a few hundred.
inline constexpr float kMinimumFixedStep = 0.001f;

// assets/project.json; docs/scene-format.md describes the file.
struct ProjectSettings {
    int windowWidth = 540;
    int windowHeight = 960;
    float fixedStep = 0.02f;
    float pixelsPerUnit = 100.0f;
    std::vector<std::string> sortingLayers{"Default"};  // the last is drawn on top
    std::vector<SceneEntry> buildList;                  // in build index order
    AdvertisingSettings advertising;
    std::filesystem::path fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    const SceneEntry* scene(std::string_view name) const;
    WorldSettings worldSettings() const;
};

class ProjectSettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads project.json from the assets folder. Throws ProjectSettingsError whose
// text names the file and the JSON pointer of the bad value:
//   project.json:/buildList/1/file: expected a string
ProjectSettings loadProjectSettings(const std::filesystem::path& assetsRoot);
// The same from text; throws SceneDataError.
ProjectSettings parseProjectSettings(std::string_view text,
                                     const std::filesystem::path& assetsRoot);

// The environment variable that overrides advertising.gameId, so a build can
// be given its identifier without editing the assets.
inline constexpr const char* kAdvertisingGameIdVariable = "BEATPAD_AD_GAME_ID";
// Its value when it is set and not empty.
std::optional<std::string> advertisingGameIdOverride();

}  // namespace beatpad
