#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ads/advertising_settings.h"
#include "ads/simulated_advertising.h"
#include "platform/asset_store.h"
#include "platform/headless/scripted_input.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/json_scene_source.h"
#include "platform/scene_data/project_settings.h"
#include "platform/ui/button_system.h"
#include "platform/world.h"

namespace beatpad::fuzz {

// The shipped assets folder, whose project and scenes the app targets run.
std::filesystem::path shippedAssets();

// Every component type, as the program registers them.
const ComponentRegistry& allComponents();

// Any sprite path that ends in .png is a picture of 100 x 100 pixels and any
// clip path that ends in .wav a clip of a second, each made once: fuzzed data
// reaches the components behind its assets without reading files.
class AnyAssets : public AssetStore {
  public:
    SpriteRef sprite(std::string_view path) override;
    AudioClipRef clip(std::string_view path) override;

  private:
    std::map<std::string, SpriteRef, std::less<>> sprites_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
};

// The app as the program runs it headless, less the window and the sound
// device: scenes of an assets folder with every component type, buttons and
// scripted input at the poll, the simulated advertising service, frames of
// 1/60 s and a seeded random source.
class HeadlessApp : public FrameHooks {
  public:
    HeadlessApp(ProjectSettings project, std::filesystem::path assetsRoot,
                AdvertisingSettings advertising = {});
    ~HeadlessApp() override;
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    World& world() { return world_; }
    AssetStore& assets() { return assets_; }
    ScriptedInput& scripted() { return scripted_; }
    void runFrame(double seconds);
    // A second and a half of game time in frames of the longest delta a frame
    // takes, enough for a screen transition to cover and uncover; less when
    // the app quits.
    void runLongFrames();

    void pollInput(InputState& input) override;

  private:
    ProjectSettings project_;
    AdvertisingSettings advertisingSettings_;
    AnyAssets assets_;
    World world_;
    JsonSceneSource scenes_;
    ButtonSystem buttons_;
    ScriptedInput scripted_;
    std::unique_ptr<SimulatedAdvertising> advertising_;
};

}  // namespace beatpad::fuzz
