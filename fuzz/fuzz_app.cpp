#include "fuzz_app.h"

#include "ads/advertising_service.h"
#include "main/beatpad/component_types.h"
#include "platform/random_source.h"

namespace beatpad::fuzz {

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

SpriteRef AnyAssets::sprite(std::string_view path) {
    if (!path.ends_with(".png")) {
        return nullptr;
    }
    auto [it, added] = sprites_.try_emplace(std::string(path));
    if (added) {
        it->second =
            SpriteRef::make(Sprite{.path = std::string(path), .width = 100, .height = 100});
    }
    return it->second;
}

AudioClipRef AnyAssets::clip(std::string_view path) {
    if (!path.ends_with(".wav")) {
        return nullptr;
    }
    auto [it, added] = clips_.try_emplace(std::string(path));
    if (added) {
        it->second = std::make_shared<const AudioClip>(
            AudioClip{.path = std::string(path), .lengthSeconds = 1.0f});
    }
    return it->second;
}

HeadlessApp::HeadlessApp(ProjectSettings project, std::filesystem::path assetsRoot,
                         AdvertisingSettings advertising)
    : project_(std::move(project)),
      advertisingSettings_(std::move(advertising)),
      world_(project_.worldSettings()),
      scenes_(project_, std::move(assetsRoot), allComponents(), assets_),
      buttons_(allComponents()) {
    RandomSource::shared().seed(0);
    world_.scenes().setSource(&scenes_);
    provideAdvertisingSettings(world_, advertisingSettings_);
    SimulatedAdvertisingSettings settings;
    settings.placements = advertisingSettings_.placements;
    settings.testMode = advertisingSettings_.testMode;
    settings.closesItself = true;
    settings.art.banner = assets_.sprite("sprites/banner_ad.png");
    settings.art.fullScreen = assets_.sprite("sprites/interstitial_ad.png");
    settings.art.closeButton = assets_.sprite("sprites/button_wide.png");
    advertising_ = std::make_unique<SimulatedAdvertising>(
        world_, std::move(settings), [this] { return world_.time().unscaledTime; });
    provideAdvertising(world_, *advertising_);
    world_.setFrameHooks(this);
}

HeadlessApp::~HeadlessApp() {
    world_.setFrameHooks(nullptr);
}

void HeadlessApp::runFrame(double seconds) {
    world_.runFrame(seconds);
}

void HeadlessApp::runLongFrames() {
    for (int frame = 0; frame < 6 && !world_.hasQuit(); ++frame) {
        world_.runFrame(0.25);
    }
}

void HeadlessApp::pollInput(InputState& input) {
    scripted_.feed(input);
    buttons_.process(world_);
}

}  // namespace beatpad::fuzz
