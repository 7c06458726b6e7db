#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/json_scene_source.h"
#include "platform/scene_data/project_settings.h"
#include "platform/sdl/sdl_asset_store.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_renderer.h"
#include "transitions/transition_type.h"

namespace beatpad {

class SdlTextures;
class Transitioner;
class World;

struct SceneStageSettings {
    std::filesystem::path file;
    // The name path of the object whose Transitioner plays; needed only when
    // several objects hold one.
    std::optional<std::string> object;
    // The assets folder that the scene's asset paths and project.json are in.
    std::filesystem::path assets;
    TransitionType type = TransitionType::Out;
    glm::ivec2 viewSize{270, 480};
};

// A scene file loaded as the app loads it, every component and asset
// included, with the project's fixed step and sorting layers, in a view of
// the given size. Loading it starts the Transitioner's uncover, as in the
// app; for Out the uncover is run to its end undrawn and the cover asked for
// after it. A Transitioner that waits to be told to finish its uncover is
// told at once. Throws std::runtime_error naming the file when the scene
// cannot be loaded or has no Transitioner to play, or several and no choice.
class SceneStage {
  public:
    SceneStage(const SceneStageSettings& settings, SdlTextures& textures);
    ~SceneStage();
    SceneStage(const SceneStage&) = delete;
    SceneStage& operator=(const SceneStage&) = delete;

    World& world() { return *world_; }
    Transitioner& transitioner() { return *transitioner_; }
    // How the app draws the project's text.
    RendererSettings rendererSettings() const;

  private:
    void load(const SceneStageSettings& settings);
    void request(TransitionType type, const std::string& file);

    ProjectSettings project_;
    SdlAudioOutput audio_;
    SdlAssetStore assets_;
    ComponentRegistry registry_;
    JsonSceneSource source_;
    std::unique_ptr<World> world_;
    Transitioner* transitioner_ = nullptr;
};

}  // namespace beatpad
