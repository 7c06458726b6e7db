/*
 * Sets up the headless app that fuzz targets drive, with fixed options and a component registry
 * built on first use.
 */
#include "fuzz_app.h"

#include <utility>

#include "main/beatpad/component_types.h"

namespace beatpad::fuzz {
namespace {

ProgramOptions seeded() {
    ProgramOptions options;
    options.headless = true;
    options.seed = 0;
    return options;
}

}  // namespace

std::filesystem::path shippedAssets() {
    return BEATPAD_FUZZ_ASSETS;
}

const ComponentRegistry& allComponents() {
    static const ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerAllComponents(r);
        return r;
    }();
    return registry;
}

// The member order matters: options_ and backEnd_ are declared before run_, so both exist when
// run_ is constructed from them.
HeadlessApp::HeadlessApp(ProjectSettings project, std::filesystem::path assetsRoot,
                         AdvertisingSettings advertising)
    : options_(seeded()),
      run_(options_, std::move(assetsRoot), std::move(project), std::move(advertising), backEnd_) {}

void HeadlessApp::runLongFrames() {
    // Six frames of 0.25 make 1.5 seconds; a quit is noticed before the next frame starts.
    for (int frame = 0; frame < 6 && !world().hasQuit(); ++frame) {
        world().runFrame(0.25);
    }
}

}  // namespace beatpad::fuzz
