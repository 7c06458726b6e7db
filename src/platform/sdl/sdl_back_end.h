#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/back_end.h"
#include "platform/sdl/sdl_asset_store.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_event_pump.h"
#include "platform/sdl/sdl_frame_clock.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_tap_device.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_video.h"

namespace beatpad {

// SDL and the place frames go.
struct SdlScreen {
    std::optional<SdlSystem> sdl;
    std::unique_ptr<SdlVideo> video;
};

// A window when settings.headless is false and one opens, otherwise the
// headless view; null (after logging) when neither starts.
std::unique_ptr<SdlScreen> openSdlScreen(VideoSettings settings);

// The folder the program's file is in, if SDL can tell.
std::optional<std::filesystem::path> sdlProgramFolder();

struct SdlBackEndSettings {
    std::filesystem::path assetsRoot;
    SpriteImport sprites;
    RendererSettings renderer;
};

// The back end of the desktop and the browser: SDL's window or headless view,
// SDL_mixer's sound device, SDL_image's pictures, SDL_ttf's text.
class SdlBackEnd : public BackEnd {
  public:
    SdlBackEnd(std::unique_ptr<SdlScreen> screen, const SdlBackEndSettings& settings);
    ~SdlBackEnd() override;

    AssetStore& assets() override { return assets_; }
    AudioOutput& audio() override { return audio_; }
    bool soundAvailable() const override { return audio_.available(); }
    bool headless() const override { return video_.headless(); }
    // False when the font cannot be opened (which was logged): no label could
    // be drawn.
    bool fontReady() const { return renderer_.fontReady(); }
    void pollInput(InputState* input) override { pump_.pump(input); }
    bool quitRequested() const override { return pump_.closeRequested(); }
    void render(World& world) override;
    double lap() override { return clock_.lap(); }
    void waitForNextFrame() override { clock_.waitForNextFrame(pump_, video_.refreshSeconds()); }
    bool saveShot(const std::filesystem::path& file) override { return video_.saveShot(file); }
    std::optional<std::filesystem::path> userDataFolder() override;
    bool startRecording(const std::filesystem::path& file) override { return audio_.record(file); }
    bool finishRecording() override { return audio_.finishRecording(); }
    std::optional<glm::vec2> hostPointOf(glm::vec2 viewPoint) const override;
    TapDevice* tapDevice() override;

  private:
    std::unique_ptr<SdlScreen> screen_;
    SdlVideo& video_;
    SdlAudioOutput audio_;
    SdlTextures textures_;
    SdlAssetStore assets_;
    SdlRenderer renderer_;
    SdlEventPump pump_;
    SdlFrameClock clock_;
    std::unique_ptr<SdlTapDevice> tap_;
};

}  // namespace beatpad
