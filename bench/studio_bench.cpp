// The studio's stage without its drawing: showing a changed design (the
// scene checked, the world rebuilt, its uncover run and the cover asked for,
// then the moment the page was at sought again), and scrubbing a width-60
// transition (61 x 109 blocks on the 9:16 stage) from its start to the middle
// and to the end. The browser test reports the same with the drawing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "main/beatpad/app_project.h"
#include "main/beatpad/component_types.h"
#include "main/studio/studio_design.h"
#include "main/studio/studio_stage.h"
#include "platform/asset_store.h"
#include "platform/scene_data/component_registry.h"

namespace beatpad {
namespace {

// Every path names an asset that is never drawn, so no image is decoded.
class UndrawnAssets : public AssetStore {
  public:
    SpriteRef sprite(std::string_view path) override {
        return SpriteRef::make(Sprite{.path = std::string(path)});
    }
    AudioClipRef clip(std::string_view path) override {
        return std::make_shared<AudioClip>(AudioClip{.path = std::string(path)});
    }
};

struct MenuStage {
    ProjectSettings project = loadAppProject(BEATPAD_SOURCE_ASSETS).settings;
    ComponentRegistry registry;
    UndrawnAssets assets;
    StudioStage stage{project, BEATPAD_SOURCE_ASSETS, registry, assets, [](World&) {}};
    ImportedDesign menu;

    MenuStage() {
        registerAllComponents(registry);
        std::ifstream in(std::string(BEATPAD_SOURCE_ASSETS) + "/scenes/menu.json");
        std::stringstream text;
        text << in.rdbuf();
        menu = designOfScene(text.str());
    }

    nlohmann::json sceneOfWidth(std::int64_t width, double transitionTime) const {
        nlohmann::json design = menu.design;
        design["transitioner"]["_widthOfTransitionInBlocks"] = width;
        design["transitioner"]["_transitionTime"] = transitionTime;
        return sceneWithDesign(menu.backdrop, design);
    }
};

constexpr std::int64_t kPageFrame = 14;
const StageTimeline kCover{StageMode::Cover, 0.5, 1};

void StudioControlChange(benchmark::State& state) {
    MenuStage menu;
    const nlohmann::json scenes[] = {menu.sceneOfWidth(state.range(0), 0.3),
                                     menu.sceneOfWidth(state.range(0), 0.35)};
    int turn = 0;
    for (auto _ : state) {
        if (menu.stage.show(scenes[turn], kCover)) {
            state.SkipWithError("the design was refused");
            return;
        }
        menu.stage.seekFrame(kPageFrame);
        turn = 1 - turn;
    }
}
BENCHMARK(StudioControlChange)->Arg(9)->Arg(60)->Unit(benchmark::kMillisecond);

void StudioScrubWidth60(benchmark::State& state) {
    MenuStage menu;
    if (menu.stage.show(menu.sceneOfWidth(60, 0.25), kCover)) {
        state.SkipWithError("the design was refused");
        return;
    }
    const auto last = static_cast<std::int64_t>(menu.stage.duration() / menu.stage.fixedStep());
    const std::int64_t target = state.range(0) == 0 ? last / 2 : last;
    for (auto _ : state) {
        menu.stage.seekFrame(0);
        menu.stage.seekFrame(target);
    }
    state.SetLabel("to frame " + std::to_string(target) + " of " + std::to_string(last));
}
BENCHMARK(StudioScrubWidth60)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace beatpad

BENCHMARK_MAIN();
