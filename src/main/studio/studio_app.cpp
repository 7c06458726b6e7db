#include "main/studio/studio_app.h"

#include <algorithm>
#include <stdexcept>

#include "main/beatpad/component_types.h"
#include "main/studio/studio_design.h"
#include "main/studio/studio_metadata.h"
#include "platform/file_operations.h"
#include "platform/world.h"
#include "transitions/orders/resolved_options.h"

namespace beatpad {
namespace {

using nlohmann::json;

constexpr double kSlowest = 0.1;
constexpr double kFastest = 2.0;
constexpr double kLongestHold = 5.0;

json refusal(const std::string& place, const std::string& message) {
    return {{"ok", false}, {"place", place}, {"message", message}};
}

VideoSettings stageVideo(const ProjectSettings& project) {
    VideoSettings settings;
    settings.size = {project.windowWidth, project.windowHeight};
    settings.title = "beatpad studio";
    return settings;
}

}  // namespace

StudioApp::StudioApp(std::filesystem::path assetsRoot, ProjectSettings project)
    : assetsRoot_(std::move(assetsRoot)),
      project_(std::move(project)),
      sdl_(false),
      video_(stageVideo(project_)),
      textures_(video_.renderer()),
      assets_(assetsRoot_, textures_, audio_, {project_.pixelsPerUnit, {0.5f, 0.5f}}),
      renderer_(video_, textures_, {project_.fontPath, project_.windowHeight}),
      stage_(project_, assetsRoot_, registry_, assets_,
             [this](World& world) { video_.updateLayout(world.screen()); }) {
    registerAllComponents(registry_);
}

json StudioApp::metadata() const {
    json data = studioMetadata(registry_);
    json scenes = json::array();
    for (const SceneEntry& entry : project_.buildList) {
        scenes.push_back({{"name", entry.name}, {"file", entry.file}});
    }
    data["scenes"] = scenes;
    data["fixedStep"] = project_.fixedStep;
    return data;
}

std::optional<json> StudioApp::shippedScene(const std::string& file, Refused& why) const {
    const auto shipped = std::find_if(project_.buildList.begin(), project_.buildList.end(),
                                      [&file](const SceneEntry& e) { return e.file == file; });
    if (shipped == project_.buildList.end()) {
        why = {"scene", "\"" + file + "\" is none of the shipped scenes"};
        return std::nullopt;
    }
    FileRead text = readRegularFile(assetsRoot_ / file, kDocumentFileLimit);
    if (!text.read()) {
        why = {"scene", file + " " + text.problem()};
        return std::nullopt;
    }
    json scene = json::parse(text.text, nullptr, false);
    if (scene.is_discarded()) {
        why = {"scene", file + " is not JSON"};
        return std::nullopt;
    }
    return scene;
}

std::optional<StudioApp::Refused> StudioApp::show(const json& backdrop, const json& design,
                                                  const StageTimeline& timeline) {
    try {
        checkDesignRanges(design, registry_);
        if (std::optional<std::string> refused =
                stage_.show(sceneWithDesign(backdrop, design), timeline)) {
            return Refused{"", *refused};
        }
    } catch (const DesignError& e) {
        return Refused{e.place(), e.what()};
    }
    if (&backdrop != &backdrop_) {
        backdrop_ = backdrop;
    }
    design_ = design;
    timeline_ = timeline;
    owed_ = 0.0;
    dirty_ = true;
    return std::nullopt;
}

json StudioApp::apply(const json& design, const json& stage) {
    StageTimeline timeline = timeline_;
    std::optional<json> readScene;
    std::string backdropFile = backdropFile_;
    if (stage.is_object()) {
        if (stage.contains("mode")) {
            const std::optional<StageMode> mode =
                stage["mode"].is_string() ? stageModeNamed(stage["mode"].get<std::string>())
                                          : std::nullopt;
            if (!mode) {
                return refusal("mode", "the stage has no mode " + stage["mode"].dump());
            }
            timeline.mode = *mode;
        }
        if (stage.contains("hold")) {
            if (!stage["hold"].is_number() || stage["hold"].get<double>() < 0 ||
                stage["hold"].get<double>() > kLongestHold) {
                return refusal("hold", "the hold must be from 0 to 5 seconds");
            }
            timeline.holdSeconds = stage["hold"];
        }
        if (stage.contains("seed")) {
            if (!stage["seed"].is_number_unsigned()) {
                return refusal("seed", "the seed must be a whole number from 0");
            }
            timeline.seed = stage["seed"];
        }
        // The shipped scene in use is not read again for every change.
        if (stage.contains("scene") && stage["scene"].is_string() &&
            stage["scene"] != backdropFile_) {
            Refused why;
            readScene = shippedScene(stage["scene"], why);
            if (!readScene) {
                return refusal(why.place, why.message);
            }
            backdropFile = stage["scene"];
        }
    }
    if (std::optional<Refused> refused =
            show(readScene ? *readScene : backdrop_, design, timeline)) {
        return refusal(refused->place, refused->message);
    }
    backdropFile_ = std::move(backdropFile);
    return {{"ok", true}};
}

json StudioApp::importScene(std::string_view text) {
    try {
        ImportedDesign imported = designOfScene(text);
        if (std::optional<Refused> refused = show(imported.backdrop, imported.design, timeline_)) {
            return refusal("import", refused->message);
        }
        backdropFile_.clear();
        return {{"ok", true}, {"design", design_}};
    } catch (const DesignError& e) {
        return refusal("import", e.what());
    }
}

json StudioApp::exportScene(bool whole) const {
    return whole ? sceneWithDesign(backdrop_, design_) : designSceneData(design_);
}

void StudioApp::setSpeed(double speed) {
    speed_ = std::clamp(speed, kSlowest, kFastest);
}

void StudioApp::restart() {
    stage_.seekFrame(0);
    owed_ = 0.0;
    dirty_ = true;
}

void StudioApp::step() {
    playing_ = false;
    stage_.step();
    dirty_ = true;
}

void StudioApp::seek(double seconds) {
    stage_.seek(seconds);
    owed_ = 0.0;
    dirty_ = true;
}

void StudioApp::seekFrame(std::int64_t frame) {
    stage_.seekFrame(frame);
    owed_ = 0.0;
    dirty_ = true;
}

json StudioApp::state() const {
    const glm::ivec2 view = video_.viewSize();
    return {
        {"frame", stage_.frame()},
        {"frames", static_cast<std::int64_t>(std::llround(stage_.duration() / stage_.fixedStep()))},
        {"time", stage_.now()},
        {"duration", stage_.duration()},
        {"playing", playing_},
        {"speed", speed_},
        {"drawn", drawn_},
        {"view", {view.x, view.y}}};
}

std::string StudioApp::resolvedOptions() {
    return stage_.world() != nullptr ? resolvedOrderOptions(*stage_.world()) : "";
}

void StudioApp::frame(double realSeconds) {
    if (playing_ && stage_.world() != nullptr) {
        owed_ += std::min(realSeconds, 0.25) * speed_;
        const double step = stage_.fixedStep();
        while (owed_ >= step) {
            owed_ -= step;
            if (stage_.now() + step / 2 >= stage_.duration()) {
                if (!loop_) {
                    playing_ = false;
                    owed_ = 0.0;
                    break;
                }
                stage_.seekFrame(0);
            } else {
                stage_.step();
            }
            dirty_ = true;
        }
    }
    if (dirty_) {
        draw();
    }
}

void StudioApp::draw() {
    World* world = stage_.world();
    if (world == nullptr || !video_.shown()) {
        return;
    }
    video_.updateLayout(world->screen());
    renderer_.prepare(*world);
    video_.takeRedrawRequest();
    video_.beginDraw();
    renderer_.drawPrepared();
    video_.present(renderer_.clearColour());
    dirty_ = false;
    ++drawn_;
}

std::vector<std::uint8_t> StudioApp::readView() {
    try {
        return video_.readView();
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace beatpad
