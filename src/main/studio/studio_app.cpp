/*
 * Keeps a design, its backdrop scene and a playback clock together and draws the resulting stage
 * in the SDL window. Both apply and importScene go through show, which checks the design, composes
 * a scene from it, hands that to the stage and stores the new state once the stage has taken it.
 * The transport calls move the stage and set dirty_. The frame method turns real time into fixed
 * steps, with owed_ carrying the time not yet stepped, and calls draw when dirty_ is set.
 */
#include "main/studio/studio_app.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "main/beatpad/component_types.h"
#include "main/studio/studio_design.h"
#include "main/studio/studio_metadata.h"
#include "platform/file_operations.h"
#include "platform/random_source.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "transitions/orders/resolved_options.h"
#include "transitions/transition_block.h"

namespace beatpad {
namespace {

using nlohmann::json;

// Speeds outside these two are clamped by setSpeed, while a hold beyond kLongestHold is refused by
// apply. The refusal text there spells out "5 seconds", so it has to change along with the
// constant.
constexpr double kSlowest = 0.1;
constexpr double kFastest = 2.0;
constexpr double kLongestHold = 5.0;
// A side of the stage's aspect, and how far it may be from square.
constexpr int kLargestAspectSide = 100;
// Applies to width over height and to its inverse: 4:1 and 1:4 pass, 9:2 (4.5) does not.
constexpr double kWidestAspect = 4.0;
// The overlay's colours run round the hue circle from red (the first group)
// to violet (the last).
constexpr float kLastGroupHue = 280.0f;

// Reads [W, H] and gives nothing for any other shape. A side written as 16.0 is refused too, since
// it is not stored as an integer.
std::optional<glm::ivec2> aspectOf(const json& value) {
    const auto side = [](const json& v) {
        return v.is_number_integer() && v.get<long long>() >= 1 &&
               v.get<long long>() <= kLargestAspectSide;
    };
    // The size is tested before the elements are read, and a side of 0 is turned away here, before
    // the division below.
    if (!value.is_array() || value.size() != 2 || !side(value[0]) || !side(value[1])) {
        return std::nullopt;
    }
    const glm::ivec2 aspect{value[0].get<int>(), value[1].get<int>()};
    const double ratio = static_cast<double>(aspect.x) / aspect.y;
    if (ratio > kWidestAspect || ratio < 1.0 / kWidestAspect) {
        return std::nullopt;
    }
    return aspect;
}

json refusal(const std::string& place, const std::string& message) {
    return {{"ok", false}, {"place", place}, {"message", message}};
}

// Called from the constructor's initialiser list, so it takes the settings as an argument and
// touches no member.
VideoSettings stageVideo(const ProjectSettings& project) {
    VideoSettings settings;
    settings.size = {project.windowWidth, project.windowHeight};
    settings.title = "beatpad studio";
    return settings;
}

}  // namespace

// Members are built in the order the header declares them, and each uses earlier ones: the video
// needs project_, the textures need the video's renderer, and the assets need the textures and the
// audio. The parameters are moved from first, so the later initialisers read project_ and
// assetsRoot_ instead. The stage is given a callback holding this, which ties it to this object's
// address.
StudioApp::StudioApp(std::filesystem::path assetsRoot, ProjectSettings project)
    : assetsRoot_(std::move(assetsRoot)),
      project_(std::move(project)),
      sdl_(false),
      video_(stageVideo(project_)),
      textures_(video_.renderer()),
      assets_(assetsRoot_, textures_, audio_, {project_.pixelsPerUnit, {0.5f, 0.5f}}),
      renderer_(video_, textures_, {project_.fontPath, project_.windowHeight}),
      stage_(project_, assetsRoot_, registry_, assets_,
             [this](World& world) { video_.updateLayout(world.screen()); }),
      aspect_(project_.windowWidth, project_.windowHeight) {
    // The stage already refers to the registry, which is filled here, before show can be called.
    registerAllComponents(registry_);
}

// The project's window turned to the aspect: its long side stays.
glm::ivec2 StudioApp::viewFor(glm::ivec2 aspect) const {
    // With a 1920x1080 window, 4:3 gives 1920x1440 and 9:16 gives 1080x1920. The product is taken
    // in double so that no integer division cuts it, and the short side is kept at 1 or more.
    const int longSide = std::max(project_.windowWidth, project_.windowHeight);
    if (aspect.x >= aspect.y) {
        return {longSide, std::max(1, static_cast<int>(std::lround(static_cast<double>(longSide) *
                                                                   aspect.y / aspect.x)))};
    }
    return {std::max(1, static_cast<int>(
                            std::lround(static_cast<double>(longSide) * aspect.x / aspect.y))),
            longSide};
}

json StudioApp::metadata() const {
    json data = studioMetadata(registry_);
    json scenes = json::array();
    for (const SceneEntry& entry : project_.buildList) {
        scenes.push_back({{"name", entry.name}, {"file", entry.file}});
    }
    data["scenes"] = scenes;
    data["fixedStep"] = project_.fixedStep;
    // The project's window in its lowest terms, upright and turned.
    const int common = std::gcd(project_.windowWidth, project_.windowHeight);
    // A 1920x1080 window has the common divisor 120, which gives 9 and 16: portrait is 9:16 and
    // landscape 16:9.
    const int shortSide = std::min(project_.windowWidth, project_.windowHeight) / common;
    const int longSide = std::max(project_.windowWidth, project_.windowHeight) / common;
    data["aspects"] = {{{"name", "portrait"}, {"aspect", {shortSide, longSide}}},
                       {{"name", "landscape"}, {"aspect", {longSide, shortSide}}}};
    // These are the constants aspectOf checks against, so the page works with the limits that
    // apply enforces.
    data["aspectLimits"] = {{"side", kLargestAspectSide}, {"ratio", kWidestAspect}};
    // The names must match the ones apply compares with; a name added here alone would be refused
    // there.
    data["overlays"] = {
        {{"name", "none"}, {"help", "the blocks as the design colours them"}},
        {{"name", "start"},
         {"help", "each block tinted by when its group starts: red first, violet last"}}};
    return data;
}

// Fills why just when it returns nothing. The file must equal a build list entry character for
// character, and that is settled before a path is formed from it.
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
    // With the last argument false, bad text gives a discarded value instead of an exception.
    json scene = json::parse(text.text, nullptr, false);
    if (scene.is_discarded()) {
        why = {"scene", file + " is not JSON"};
        return std::nullopt;
    }
    return scene;
}

// Tries a design on the stage and stores it if the stage takes it. The caller gets a Refused with
// the place at fault, or nothing on success.
std::optional<StudioApp::Refused> StudioApp::show(const json& backdrop, const json& design,
                                                  const StageTimeline& timeline,
                                                  glm::ivec2 aspect) {
    // Both the range check and the composing can throw DesignError, and they run before the view
    // is resized, so a refusal from them has nothing to undo.
    try {
        checkDesignRanges(design, registry_);
        const json scene = sceneWithDesign(backdrop, design);
        // The world is built for the view it is shown in.
        video_.setDesignSize(viewFor(aspect));
        if (std::optional<std::string> refused = stage_.show(scene, timeline)) {
            // aspect_ still holds the previous aspect here, so this puts the old view back.
            video_.setDesignSize(viewFor(aspect_));
            return Refused{"", *refused};
        }
    } catch (const DesignError& e) {
        return Refused{e.place(), e.what()};
    }
    aspect_ = aspect;
    // When the scene is unchanged, apply passes backdrop_ itself; comparing addresses spares
    // copying the whole document onto itself.
    if (&backdrop != &backdrop_) {
        backdrop_ = backdrop;
    }
    design_ = design;
    // A design without camera settings plays under the scene's camera, whose
    // settings it takes from then on.
    if (!design_.contains("camera")) {
        if (json camera = sceneCamera(backdrop_); !camera.is_null()) {
            design_["camera"] = std::move(camera);
        }
    }
    timeline_ = timeline;
    // Time owed to the previous stage must not advance the new one.
    owed_ = 0.0;
    dirty_ = true;
    return std::nullopt;
}

// Settings are gathered in local copies that start from the current values, so a missing key keeps
// its value and a refusal halfway leaves the members alone. If stage is not an object, all the
// settings stay.
json StudioApp::apply(const json& design, const json& stage) {
    StageTimeline timeline = timeline_;
    std::optional<json> readScene;
    std::string backdropFile = backdropFile_;
    glm::ivec2 aspect = aspect_;
    bool overlay = overlay_;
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
            // Parsed whole numbers without a minus sign are stored as unsigned, so 7 passes while
            // -1 and 7.0 are refused.
            if (!stage["seed"].is_number_unsigned()) {
                return refusal("seed", "the seed must be a whole number from 0");
            }
            timeline.seed = stage["seed"];
        }
        if (stage.contains("aspect")) {
            const std::optional<glm::ivec2> asked = aspectOf(stage["aspect"]);
            if (!asked) {
                return refusal("aspect", "the aspect must be two whole numbers from 1 to " +
                                             std::to_string(kLargestAspectSide) +
                                             ", and from 1:4 to 4:1");
            }
            aspect = *asked;
        }
        if (stage.contains("overlay")) {
            // A value that is not a string equals neither name, so it is refused here without a
            // type check.
            if (stage["overlay"] != "none" && stage["overlay"] != "start") {
                return refusal("overlay", "the stage has no overlay " + stage["overlay"].dump());
            }
            overlay = stage["overlay"] == "start";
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
    // Both arms are lvalues of the same type, so no copy is made and show can recognise backdrop_
    // by its address.
    if (std::optional<Refused> refused =
            show(readScene ? *readScene : backdrop_, design, timeline, aspect)) {
        return refusal(refused->place, refused->message);
    }
    // Set after show has succeeded, so that the name keeps matching the backdrop in use.
    backdropFile_ = std::move(backdropFile);
    overlay_ = overlay;
    return {{"ok", true}, {"design", design_}};
}

json StudioApp::importScene(std::string_view text) {
    try {
        ImportedDesign imported = designOfScene(text);
        if (std::optional<Refused> refused =
                show(imported.backdrop, imported.design, timeline_, aspect_)) {
            // The page sent a file and not single settings, so the place show reports is replaced
            // by "import".
            return refusal("import", refused->message);
        }
        // With the name empty, choosing any shipped scene afterwards differs from it and is read
        // from disk again, even the one in use before the import.
        backdropFile_.clear();
        return {{"ok", true}, {"design", design_}};
    } catch (const DesignError& e) {
        return refusal("import", e.what());
    }
}

// Needs a design that has been shown: while design_ is still null, composing throws DesignError.
json StudioApp::exportScene(bool whole) const {
    return whole ? sceneWithDesign(backdrop_, design_) : designSceneData(design_);
}

void StudioApp::setSpeed(double speed) {
    // A speed of 0 becomes 0.1 and 5 becomes 2; pausing goes through play instead.
    speed_ = std::clamp(speed, kSlowest, kFastest);
}

// Leaves playing_ as it is, so a paused stage stays paused on its first frame.
void StudioApp::restart() {
    stage_.seekFrame(0);
    owed_ = 0.0;
    dirty_ = true;
}

void StudioApp::step() {
    // Paused first, so that the next frame call does not add steps of its own.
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

// The frame count is rounded because duration over step can land just below a whole number, which
// truncation would turn into one frame too few.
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
    // The page changes the canvas's size with the stage's aspect.
    if (World* world = stage_.world()) {
        video_.updateLayout(world->screen());
        // The request is taken on the left of the || so that the call is made even when dirty_ is
        // already set.
        dirty_ = video_.takeRedrawRequest() || dirty_;
    }
    if (playing_ && stage_.world() != nullptr) {
        // The cap keeps a long pause between frames from causing a burst of steps. After 3 seconds
        // at speed 1 just 0.25 is owed; with a step of 0.02 that runs 12 steps and leaves 0.01 for
        // the next frame.
        owed_ += std::min(realSeconds, 0.25) * speed_;
        const double step = stage_.fixedStep();
        while (owed_ >= step) {
            owed_ -= step;
            // The half step absorbs rounding in the clock. With a duration of 2 and a step of
            // 0.02, time 1.98 still steps, while 2.00, or a hair below it, counts as the end.
            if (stage_.now() + step / 2 >= stage_.duration()) {
                if (!loop_) {
                    playing_ = false;
                    owed_ = 0.0;
                    break;
                }
                // Going back to the start uses up one step; the rest of the owed time plays on
                // from frame 0.
                stage_.seekFrame(0);
            } else {
                stage_.step();
            }
            dirty_ = true;
        }
    }
    // Several steps in one call still lead to a single draw.
    if (dirty_) {
        draw();
    }
}

void StudioApp::draw() {
    World* world = stage_.world();
    // Returning here leaves dirty_ set, so the draw is tried again on later frames until there is
    // a world and the window is shown.
    if (world == nullptr || !video_.shown()) {
        return;
    }
    video_.updateLayout(world->screen());
    // The tint has to be in place when prepare runs and gone before the stage steps again, or the
    // overlay's colours would become the blocks' own.
    const auto tinted = tintByStart();
    renderer_.prepare(*world);
    for (const auto& [sprite, colour] : tinted) {
        sprite->colour = colour;
    }
    // This draw meets any request made so far; left pending, it would cause a second draw on the
    // next frame.
    video_.takeRedrawRequest();
    video_.beginDraw();
    renderer_.drawPrepared();
    video_.present(renderer_.clearColour());
    dirty_ = false;
    ++drawn_;
}

// The returned pointers belong to the current world, so they are to be used before the stage
// changes. With the overlay off the list is empty and draw restores nothing.
std::vector<std::pair<SpriteRenderer*, Colour>> StudioApp::tintByStart() {
    std::vector<std::pair<SpriteRenderer*, Colour>> kept;
    if (!overlay_) {
        return kept;
    }
    const std::vector<BlockStart>& starts = stage_.blockStarts();
    kept.reserve(starts.size());
    for (const BlockStart& start : starts) {
        if (auto* sprite = start.block->object().getComponent<SpriteRenderer>()) {
            kept.emplace_back(sprite, sprite->colour);
            // A share of 0.5 gives 0.5 * 280 / 360, a hue of about 0.39 or 140 degrees. The
            // sprite's own alpha is kept so that fading blocks still fade under the overlay.
            sprite->colour =
                hsvToRgb(start.share * kLastGroupHue / 360.0f, 0.85f, 1.0f, sprite->colour.a);
        }
    }
    return kept;
}

std::vector<std::uint8_t> StudioApp::readView() {
    try {
        // A runtime_error becomes an empty result, which is how callers learn of a failed read;
        // other exceptions pass through.
        return video_.readView();
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace beatpad
