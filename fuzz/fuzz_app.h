#pragma once

#include <filesystem>

#include "ads/advertising_settings.h"
#include "main/beatpad/program_options.h"
#include "main/beatpad/program_run.h"
#include "platform/null/null_back_end.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/project_settings.h"

namespace beatpad::fuzz {

// The shipped assets folder, whose project and scenes the app targets run.
std::filesystem::path shippedAssets();

// Every component type, as the program registers them.
const ComponentRegistry& allComponents();

// The app as the program runs it headless, over the null back end: any
// sprite or clip a scene names is there without a file, nothing is drawn or
// heard, preferences last the run, and the random source is seeded.
class HeadlessApp {
  public:
    HeadlessApp(ProjectSettings project, std::filesystem::path assetsRoot,
                AdvertisingSettings advertising = {});

    World& world() { return run_.world(); }
    ProgramRun& run() { return run_; }
    AssetStore& assets() { return backEnd_.assets(); }
    // A second and a half of game time in frames of the longest delta a frame
    // takes, enough for a screen transition to cover and uncover; less when
    // the app quits.
    void runLongFrames();

  private:
    ProgramOptions options_;
    NullBackEnd backEnd_;
    ProgramRun run_;
};

}  // namespace beatpad::fuzz
