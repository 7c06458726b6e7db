/*
 * Turns the text of project.json into a ProjectSettings, starting from the defaults and
 * overwriting what the file gives. parseProjectSettings() refuses unknown keys first, then runs
 * one reader per group of keys, and lets the sections read theirs last. The readers share one
 * SceneReadContext, whose nested steps build the pointer that an error carries, and the first
 * failure ends the reading. loadProjectSettings() adds the file's name to such an error.
 */
#include "platform/scene_data/project_settings.h"

#include <algorithm>
#include <set>

#include "platform/scene_data/asset_path.h"
#include "platform/scene_data/json_document.h"
#include "platform/scene_data/json_object_reader.h"
#include "platform/scene_manager.h"

namespace beatpad {
namespace {

// The settings name no assets; codecs still want a store to read against.
class NoAssets : public AssetStore {
  public:
    SpriteRef sprite(std::string_view) override { return nullptr; }
    AudioClipRef clip(std::string_view) override { return nullptr; }
};

template <class V>
void readPositive(const nlohmann::json& object, std::string_view key, V& target,
                  SceneReadContext& context) {
    // An absent key leaves the default in target and skips the check. The test is written as a
    // negation so that a NaN, which compares false with everything, would be refused too.
    if (readMember(object, key, target, context) && !(target > 0)) {
        SceneReadContext::Step step(context, key);
        context.fail("must be greater than 0");
    }
}

void readWindowSide(const nlohmann::json& window, std::string_view key, int& side,
                    SceneReadContext& context) {
    // Both ends of the range are accepted; the step is entered only on failure, so that the error
    // points at the side and not at the window.
    if (readMember(window, key, side, context) && (side < 1 || side > kMaximumWindowSide)) {
        SceneReadContext::Step step(context, key);
        context.fail("must be from 1 to " + std::to_string(kMaximumWindowSide) + " pixels, not " +
                     std::to_string(side));
    }
}

void readWindow(const nlohmann::json& project, ProjectSettings& settings,
                SceneReadContext& context) {
    auto it = project.find("window");
    if (it == project.end()) {
        return;
    }
    SceneReadContext::Step step(context, "window");
    expectObject(*it, context, {"width", "height"});
    readWindowSide(*it, "width", settings.windowWidth, context);
    readWindowSide(*it, "height", settings.windowHeight, context);
    // The aspect is judged on the resulting pair, defaults included. A file giving only a width of
    // 4000 keeps the height of 960, and 4000 is more than 4 * 960 = 3840, so it is refused; 3840
    // would pass. As both sides matter, the error points at "window" itself. The sides are already
    // in range, so shorter is at least 1 and the product cannot overflow.
    const int shorter = std::min(settings.windowWidth, settings.windowHeight);
    const int longer = std::max(settings.windowWidth, settings.windowHeight);
    if (longer > kMaximumWindowAspect * shorter) {
        context.fail(std::to_string(settings.windowWidth) + " x " +
                     std::to_string(settings.windowHeight) +
                     " pixels: the longer side may be at most " +
                     std::to_string(kMaximumWindowAspect) + " times the shorter");
    }
}

void readFixedStep(const nlohmann::json& project, ProjectSettings& settings,
                   SceneReadContext& context) {
    if (readMember(project, "fixedStep", settings.fixedStep, context) &&
        !(settings.fixedStep >= kMinimumFixedStep)) {
        SceneReadContext::Step step(context, "fixedStep");
        context.fail("must be at least 0.001 seconds");
    }
}

void readSortingLayers(const nlohmann::json& project, ProjectSettings& settings,
                       SceneReadContext& context) {
    if (!readMember(project, "sortingLayers", settings.sortingLayers, context)) {
        return;
    }
    SceneReadContext::Step step(context, "sortingLayers");
    // Only a list that is present but empty gets here; leaving the key out keeps the single
    // default layer.
    if (settings.sortingLayers.empty()) {
        context.fail("at least one sorting layer is needed");
    }
    // Holds views into settings.sortingLayers, which must not change during the loop. For A, B, A
    // the third insertion fails, so the error points at index 2, the repeat and not the first use.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < settings.sortingLayers.size(); ++i) {
        SceneReadContext::Step element(context, i);
        if (!seen.insert(settings.sortingLayers[i]).second) {
            context.fail("sorting layer '" + settings.sortingLayers[i] + "' is listed twice");
        }
    }
}

void readBuildList(const nlohmann::json& project, const std::filesystem::path& assetsRoot,
                   ProjectSettings& settings, SceneReadContext& context) {
    auto it = project.find("buildList");
    if (it == project.end()) {
        return;
    }
    SceneReadContext::Step step(context, "buildList");
    if (!it->is_array()) {
        context.fail("expected an array");
    }
    // Checked before any entry is read, so an oversized list costs no path checks.
    if (it->size() > SceneManager::kMaxScenes) {
        context.fail("at most " + std::to_string(SceneManager::kMaxScenes) + " scenes, not " +
                     std::to_string(it->size()));
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        SceneReadContext::Step element(context, i);
        const nlohmann::json& entry = (*it)[i];
        expectObject(entry, context, {"name", "file"});
        SceneEntry scene;
        readRequiredMember(entry, "name", scene.name, context);
        readRequiredMember(entry, "file", scene.file, context);
        if (scene.name.empty()) {
            SceneReadContext::Step name(context, "name");
            context.fail("a scene needs a name");
        }
        // Searches only the entries accepted so far, so the later of two equal names is the one
        // refused. The search is linear, but the limit on scenes above bounds it.
        if (settings.scene(scene.name) != nullptr) {
            SceneReadContext::Step name(context, "name");
            context.fail("scene '" + scene.name + "' is listed twice");
        }
        // Holds a message when the path is refused and is empty otherwise.
        if (std::optional<std::string> problem = assetPathProblem(scene.file, assetsRoot)) {
            SceneReadContext::Step file(context, "file");
            context.fail(std::move(*problem));
        }
        // Appended only after every check, in file order, so an entry's position here is its index
        // in the file's array.
        settings.buildList.push_back(std::move(scene));
    }
}

void readSections(const nlohmann::json& project, ProjectSections sections,
                  SceneReadContext& context) {
    for (ProjectSection* section : sections) {
        auto it = project.find(section->key());
        if (it != project.end()) {
            // Entered before read(), so what a section reports lies below its own key. A section
            // whose key is absent is not called and keeps whatever state it had.
            SceneReadContext::Step step(context, section->key());
            section->read(*it, context);
        }
    }
}

void readFont(const nlohmann::json& project, const std::filesystem::path& assetsRoot,
              ProjectSettings& settings, SceneReadContext& context) {
    // Read into a local string first, so the default font path stays until the new one is
    // accepted.
    std::string font;
    if (!readMember(project, "font", font, context)) {
        return;
    }
    std::filesystem::path path(font);
    // An absolute path is used as written. A relative one must pass the asset path check and is
    // then joined to the assets folder: "fonts/a.ttf" becomes assetsRoot/fonts/a.ttf.
    if (path.is_absolute()) {
        settings.fontPath = path;
        return;
    }
    if (std::optional<std::string> problem = assetPathProblem(font, assetsRoot)) {
        SceneReadContext::Step step(context, "font");
        context.fail(std::move(*problem));
    }
    settings.fontPath = assetsRoot / path;
}

}  // namespace

// Returns null for an unknown name. The pointer leads into buildList, so adding or removing
// entries can leave it dangling.
const SceneEntry* ProjectSettings::scene(std::string_view name) const {
    auto it = std::find_if(buildList.begin(), buildList.end(),
                           [&](const SceneEntry& entry) { return entry.name == name; });
    return it != buildList.end() ? &*it : nullptr;
}

WorldSettings ProjectSettings::worldSettings() const {
    WorldSettings world;
    world.fixedStep = fixedStep;
    world.sortingLayers = sortingLayers;
    // Passes on the names alone, in the same order, so an index into the world's list also finds
    // the scene's file in this one.
    for (const SceneEntry& entry : buildList) {
        world.buildList.push_back(entry.name);
    }
    world.screenWidth = windowWidth;
    world.screenHeight = windowHeight;
    return world;
}

ProjectSettings parseProjectSettings(std::string_view text, const std::filesystem::path& assetsRoot,
                                     ProjectSections sections) {
    nlohmann::json project = parseJsonDocument(text);
    NoAssets assets;
    SceneReadContext context(assets, assetsRoot);
    // The sections' keys have to join this list, or expectObject() would refuse them. It holds
    // views, so the text behind each key() must last until the check is done.
    std::vector<std::string_view> known{"window", "fixedStep",     "pixelsPerUnit",
                                        "font",   "sortingLayers", "buildList"};
    for (const ProjectSection* section : sections) {
        known.push_back(section->key());
    }
    expectObject(project, context, known);
    ProjectSettings settings;
    readWindow(project, settings, context);
    readFixedStep(project, settings, context);
    readPositive(project, "pixelsPerUnit", settings.pixelsPerUnit, context);
    readFont(project, assetsRoot, settings, context);
    readSortingLayers(project, settings, context);
    readBuildList(project, assetsRoot, settings, context);
    readSections(project, sections, context);
    return settings;
}

ProjectSettings loadProjectSettings(const std::filesystem::path& assetsRoot,
                                    ProjectSections sections) {
    // Reading and parsing are both inside the try, so a SceneDataError from either comes out as a
    // ProjectSettingsError naming the file; other exceptions pass through unchanged.
    try {
        return parseProjectSettings(readTextFile(assetsRoot / "project.json"), assetsRoot,
                                    sections);
    } catch (const SceneDataError& e) {
        throw ProjectSettingsError(locatedMessage("project.json", e));
    }
}

}  // namespace beatpad
