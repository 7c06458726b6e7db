// libFuzzer target for scene files: whatever bytes a scene file holds, the
// scene source refuses it with a logged error or builds it, with every
// registered component type and one of every field kind; a built scene loads
// a second time over itself (its templates kept) and runs long enough for a
// screen transition to cover and uncover it.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_app.h"
#include "main/beatpad/component_types.h"
#include "platform/camera.h"
#include "platform/keyframed_curve.h"
#include "platform/log.h"
#include "platform/renderable.h"

namespace beatpad {
namespace {

// Beside the registered types, one that holds a field of every reference kind
// and the rest of the field kinds.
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

const ComponentRegistry& registry() {
    static const ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerAllComponents(r);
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
    settings.sortingLayers = {"Default", "Pads", "Top", "UI", "Transition"};
    settings.buildList = {{"fuzz", "scenes/fuzz.json"}};
    fuzz::HeadlessApp app(settings, {});
    JsonSceneSource source(settings, {}, registry(), app.assets());
    BytesSource bytes(source, std::string_view(reinterpret_cast<const char*>(data), size));

    World& world = app.world();
    world.scenes().setSource(&bytes);
    if (world.scenes().loadNow(0)) {
        world.scenes().loadNow(0);
        app.runLongFrames();
    }
    return 0;
}
