#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/studio/studio_stage.h"
#include "platform/colour.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/project_settings.h"
#include "platform/sdl/sdl_asset_store.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_video.h"

namespace beatpad {

class SpriteRenderer;

// The studio behind its page: the stage drawn by the engine's own renderer in
// the window, the design and the backdrop it is shown in, and the transport.
// Every answer to the page is JSON; a refusal is
//   {"ok": false, "place": PLACE, "message": TEXT}
// and leaves the design, the backdrop and the stage as they were.
class StudioApp {
  public:
    StudioApp(std::filesystem::path assetsRoot, ProjectSettings project);

    nlohmann::json metadata() const;
    // Shows the design, with the stage settings {"mode", "hold", "seed",
    // "scene", "aspect", "overlay"} ("scene": a shipped scene file to use as
    // the backdrop; absent or null keeps the one in use; "aspect": [W, H];
    // "overlay": "none" or "start" for blocks tinted by when their group
    // starts). The answer is {"ok": true, "design": DESIGN}, the design as
    // shown (a design without camera settings takes the scene's), or a
    // refusal.
    nlohmann::json apply(const nlohmann::json& design, const nlohmann::json& stage);
    // Takes a scene file's text as the backdrop and its Transitioner as the
    // design: {"ok": true, "design": DESIGN} or a refusal (place "import").
    nlohmann::json importScene(std::string_view text);
    // The whole backdrop scene with the design in place, or the design alone.
    nlohmann::json exportScene(bool whole) const;

    void play(bool playing) { playing_ = playing; }
    void setSpeed(double speed);
    void setLoop(bool loop) { loop_ = loop; }
    void restart();
    void step();
    void seek(double seconds);
    void seekFrame(std::int64_t frame);
    // {"frame", "frames", "time", "duration", "playing", "drawn", "view": [w, h]}
    nlohmann::json state() const;
    // The order's options as its set-up on the stage drew them ("FIELD=VALUE
    // ..."); asked when the design changes, not every frame, as it looks
    // through the stage's objects.
    std::string resolvedOptions();

    // Moves the transport on by a frame of real time and draws the stage when
    // it changed.
    void frame(double realSeconds);
    // The last drawn view, three bytes a pixel, top row first; empty when it
    // cannot be read.
    std::vector<std::uint8_t> readView();

  private:
    struct Refused {
        std::string place;
        std::string message;
    };
    std::optional<Refused> show(const nlohmann::json& backdrop, const nlohmann::json& design,
                                const StageTimeline& timeline, glm::ivec2 aspect);
    std::optional<nlohmann::json> shippedScene(const std::string& file, Refused& why) const;
    void draw();
    // Gives the blocks on the stage the colours of the overlay and hands back
    // what they had, to be put back once the frame is prepared.
    std::vector<std::pair<SpriteRenderer*, Colour>> tintByStart();
    glm::ivec2 viewFor(glm::ivec2 aspect) const;

    std::filesystem::path assetsRoot_;
    ProjectSettings project_;
    SdlSystem sdl_;
    SdlVideo video_;
    SdlAudioOutput audio_;
    SdlTextures textures_;
    SdlAssetStore assets_;
    SdlRenderer renderer_;
    ComponentRegistry registry_;
    StudioStage stage_;

    nlohmann::json backdrop_;
    // The shipped scene file the backdrop was read from; empty for an import.
    std::string backdropFile_;
    nlohmann::json design_;
    StageTimeline timeline_;
    glm::ivec2 aspect_;
    bool overlay_ = false;
    bool playing_ = true;
    bool loop_ = true;
    double speed_ = 1.0;
    double owed_ = 0.0;
    bool dirty_ = true;
    std::int64_t drawn_ = 0;
};

}  // namespace beatpad
