/*
 * Loads a scene file with the components and assets of the app and leaves its Transitioner at the
 * start of the wanted transition. The constructor reads the project, builds the world with the
 * caller's view size, then calls load() and request() in that order, since request() needs the
 * Transitioner that load() finds. The file is checked first and handed to the scene manager
 * already prepared, which lets load() drop unwanted Transitioners in between. Failures in those
 * two steps are thrown with the file's name in front.
 */
#include "scene_stage.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "main/beatpad/app_project.h"
#include "main/beatpad/component_types.h"
#include "platform/scene_data/json_document.h"
#include "platform/scene_manager.h"
#include "platform/world.h"
#include "scene_transitioners.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

// The scene that prepare() has already read and checked.
class PreparedScene : public SceneSource {
  public:
    explicit PreparedScene(JsonSceneSource& source) : source_(source) {}
    // Answers yes without reading anything, so instantiate() builds from the text last given to
    // prepareText(), which may differ from the file on disk.
    bool prepare(const SceneInfo&) override { return true; }
    void instantiate(World& world) override { source_.instantiate(world); }

  private:
    JsonSceneSource& source_;
};

// Quotes each path for a message: A and B become 'A', 'B', and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) {
        text += (text.empty() ? "'" : ", '") + path + "'";
    }
    return text;
}

// A given object has to match a path exactly, even if the scene has just one Transitioner; without
// one, a single candidate is taken and several are an error that lists them.
std::string chooseTransitioner(const std::vector<std::string>& paths,
                               const std::optional<std::string>& object, const std::string& file) {
    if (paths.empty()) {
        throw std::runtime_error(file + ": no scene object holds a Transitioner");
    }
    if (object) {
        for (const std::string& path : paths) {
            if (path == *object) {
                return path;
            }
        }
        throw std::runtime_error(file + ": no scene object '" + *object +
                                 "' holds a Transitioner; " + joined(paths) +
                                 (paths.size() == 1 ? " does" : " do"));
    }
    if (paths.size() > 1) {
        throw std::runtime_error(file + ": " + std::to_string(paths.size()) +
                                 " scene objects hold a Transitioner (" + joined(paths) +
                                 "): choose one with --object");
    }
    return paths.front();
}

}  // namespace

// Members are initialised in the order the header declares them: the project settings and the
// audio output must exist before the asset store, and the store and the registry before the
// source. The registry is still empty when the source receives it and is filled before load()
// reads a scene.
SceneStage::SceneStage(const SceneStageSettings& settings, SdlTextures& textures)
    : project_(loadAppProject(settings.assets).settings),
      assets_(settings.assets, textures, audio_, {project_.pixelsPerUnit, {0.5f, 0.5f}}),
      source_(project_, settings.assets, registry_, assets_) {
    registerAllComponents(registry_);
    WorldSettings worldSettings = project_.worldSettings();
    worldSettings.screenWidth = settings.viewSize.x;
    worldSettings.screenHeight = settings.viewSize.y;
    world_ = std::make_unique<World>(worldSettings);
    load(settings);
    request(settings.type, settings.file.string());
}

SceneStage::~SceneStage() {
    world_->quit();
}

RendererSettings SceneStage::rendererSettings() const {
    return {project_.fontPath, project_.windowHeight};
}

void SceneStage::load(const SceneStageSettings& settings) {
    const std::string file = settings.file.string();
    std::string text;
    try {
        text = readTextFile(settings.file);
    } catch (const SceneDataError& e) {
        throw std::runtime_error(locatedMessage(file, e));
    }
    if (!source_.prepareText(file, text)) {
        throw std::runtime_error(file + " is not a scene that the app can load");
    }
    // Parsed only after prepareText() has accepted the text, because the search for Transitioners
    // relies on a document that has been checked as a scene.
    nlohmann::json document = parseJsonDocument(text);
    const std::vector<std::string> paths = transitionerPaths(document);
    const std::string chosen = chooseTransitioner(paths, settings.object, file);
    // Preparing again replaces the full scene with the reduced one. Left in place, an earlier
    // Transitioner would be the one the app keeps, and the chosen one would be destroyed.
    if (paths.size() > 1) {
        keepOnlyTransitionerOf(document, chosen);
        if (!source_.prepareText(file, document.dump())) {
            throw std::runtime_error(file +
                                     ": the scene without its other Transitioners is refused");
        }
    }

    PreparedScene prepared(source_);
    world_->scenes().setSource(&prepared);
    world_->scenes().setBuildList({settings.file.filename().string()});
    const bool loaded = world_->scenes().loadNow(0);
    // The source is a local, so the scene manager must let go of it before this function ends;
    // doing so ahead of the check covers the throw as well.
    world_->scenes().setSource(nullptr);
    if (!loaded) {
        throw std::runtime_error(file + " could not be loaded");
    }
    transitioner_ = world_->findActiveComponent<Transitioner>();
    if (transitioner_ == nullptr) {
        throw std::runtime_error(file + ": the Transitioner of '" + chosen +
                                 "' is not active and enabled");
    }
}

void SceneStage::request(TransitionType type, const std::string& file) {
    // For In this is all there is to do: the uncover that loading started is the transition to be
    // played.
    transitioner_->FinishTransition();
    if (type == TransitionType::In) {
        return;
    }
    // The uncover takes its transition time and one block animation time;
    // far more steps than that mean it waits for something that never comes.
    const double step = world_->time().fixedStep;
    const double uncover = static_cast<double>(transitioner_->_transitionTime) +
                           static_cast<double>(transitioner_->_transitionBlockAnimationTime);
    // The limit leaves room for slow endings and for times of zero. With 1.5 s in all and a step
    // of 0.25 s the uncover needs 6 steps and the limit is 4 x 6 + 100 = 124; if it is still busy
    // after 125 frames, the loop throws.
    const double mostSteps = 4.0 * std::ceil(uncover / step) + 100.0;
    for (double steps = 0.0; !transitioner_->CanTransition(); ++steps) {
        if (steps > mostSteps) {
            throw std::runtime_error(file + ": the Transitioner's uncover did not end");
        }
        // Each frame is given exactly one fixed step of time, so counting frames counts steps.
        world_->runFrame(step);
    }
    transitioner_->TransitionOutWithoutChangingScene();
}

}  // namespace beatpad
