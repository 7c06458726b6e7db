// libFuzzer target for scene files: whatever bytes a scene file holds, the
// scene source refuses it with a logged error or builds it; a built scene
// loads a second time over itself (its templates kept) and runs a frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/scene_data/json_scene_source.h"
#include "platform/scene_data/register_platform.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace beatpad {
namespace {

// The platform components hold no references; this one gives the fuzzer the
// name paths, component references and the rest of the field kinds.
class Links : public Component {
  public:
    ObjectRef target;
    std::vector<ObjectRef> targets;
    ComponentRef<Camera> camera;
    ComponentRef<Renderable> renderer;
    AudioClipRef clip;
    KeyframedCurve curve;
    KeyCode key = KeyCode::None;
};

// Knows one sprite and one clip, each made on its first request.
class FuzzAssets : public AssetStore {
  public:
    SpriteRef sprite(std::string_view path) override {
        if (path != "sprites/pad.png") {
            return nullptr;
        }
        if (!sprite_) {
            sprite_ = SpriteRef::make(Sprite{.path = std::string(path)});
        }
        return sprite_;
    }
    AudioClipRef clip(std::string_view path) override {
        if (path != "audio/kick.wav") {
            return nullptr;
        }
        if (!clip_) {
            clip_ = std::make_shared<const AudioClip>(AudioClip{.path = std::string(path)});
        }
        return clip_;
    }

  private:
    SpriteRef sprite_;
    AudioClipRef clip_;
};

const ComponentRegistry& registry() {
    static const ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerPlatformComponents(r);
        r.add<Links>("Links")
            .field("target", &Links::target)
            .field("targets", &Links::targets)
            .field("camera", &Links::camera)
            .field("renderer", &Links::renderer)
            .field("clip", &Links::clip)
            .field("curve", &Links::curve)
            .field("key", &Links::key);
        return r;
    }();
    return registry;
}

// Hands the fuzzer's bytes to the scene source as the file of scene "fuzz".
class BytesSource : public SceneSource {
  public:
    BytesSource(JsonSceneSource& source, std::string_view text) : source_(source), text_(text) {}
    bool prepare(const SceneInfo&) override {
        return source_.prepareText("scenes/fuzz.json", text_);
    }
    void instantiate(World& world) override { source_.instantiate(world); }

  private:
    JsonSceneSource& source_;
    std::string_view text_;
};

}  // namespace
}  // namespace beatpad

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace beatpad;
    static ScopedLogSink quiet([](LogLevel, std::string_view) {});
    ProjectSettings settings;
    settings.sortingLayers = {"Default", "Pads", "Top"};
    settings.buildList = {{"fuzz", "scenes/fuzz.json"}};
    FuzzAssets assets;
    JsonSceneSource source(settings, {}, registry(), assets);
    BytesSource bytes(source, std::string_view(reinterpret_cast<const char*>(data), size));

    World world(settings.worldSettings());
    world.scenes().setSource(&bytes);
    if (world.scenes().loadNow(0)) {
        world.scenes().loadNow(0);
        world.runFrame(1.0 / 60.0);
    }
    return 0;
}
