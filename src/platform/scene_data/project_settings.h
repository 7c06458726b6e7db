#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <span>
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
    std::filesystem::path fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    const SceneEntry* scene(std::string_view name) const;
    WorldSettings worldSettings() const;
};

class ProjectSettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SceneReadContext;

// A top-level key of project.json that a layer above the engine owns. The
// engine knows the key only through the section, which reads its value.
class ProjectSection {
  public:
    virtual ~ProjectSection() = default;
    virtual std::string_view key() const = 0;
    // Called when the file holds the key, with the context at its pointer;
    // fails through the context as the engine's own keys do.
    virtual void read(const nlohmann::json& value, SceneReadContext& context) = 0;
};
using ProjectSections = std::span<ProjectSection* const>;

// Reads project.json from the assets folder, the given sections after the
// engine's own keys; any other key is refused. Throws ProjectSettingsError
// whose text names the file and the JSON pointer of the bad value:
//   project.json:/buildList/1/file: expected a string
ProjectSettings loadProjectSettings(const std::filesystem::path& assetsRoot,
                                    ProjectSections sections = {});
// The same from text; throws SceneDataError.
ProjectSettings parseProjectSettings(std::string_view text, const std::filesystem::path& assetsRoot,
                                     ProjectSections sections = {});

}  // namespace beatpad
