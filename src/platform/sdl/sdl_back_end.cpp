#include "platform/sdl/sdl_back_end.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/world.h"

namespace beatpad {

std::optional<std::filesystem::path> sdlProgramFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

std::unique_ptr<SdlScreen> openSdlScreen(VideoSettings settings) {
    auto screen = std::make_unique<SdlScreen>();
    if (!settings.headless) {
        try {
            screen->sdl.emplace(false);
            screen->video = std::make_unique<SdlVideo>(settings);
            return screen;
        } catch (const std::runtime_error& e) {
            log::info(std::string("no window (") + e.what() + "): running headless");
            screen->video.reset();
            screen->sdl.reset();
        }
    }
    settings.headless = true;
    try {
        screen->sdl.emplace(true);
        screen->video = std::make_unique<SdlVideo>(settings);
        return screen;
    } catch (const std::runtime_error& e) {
        log::error(e.what());
        return nullptr;
    }
}

SdlBackEnd::SdlBackEnd(std::unique_ptr<SdlScreen> screen, const SdlBackEndSettings& settings)
    : screen_(std::move(screen)),
      video_(*screen_->video),
      textures_(video_.renderer()),
      assets_(settings.assetsRoot, textures_, audio_, settings.sprites),
      renderer_(video_, textures_, settings.renderer),
      pump_(video_) {}

SdlBackEnd::~SdlBackEnd() = default;

// Draws only what a person could see change: nothing while the window is
// hidden, the frame only when it differs from the one on show, and then
// only where it differs, unless the window asks for all of it.
void SdlBackEnd::render(World& world) {
    if (!video_.shown()) {
        return;
    }
    video_.updateLayout(world.screen());
    bool changed = renderer_.prepare(world);
    bool wholeWindow = video_.takeRedrawRequest();
    if (!wholeWindow && !changed) {
        return;
    }
    video_.beginDraw();
    renderer_.drawPrepared(!wholeWindow);
    video_.present(renderer_.clearColour());
}

namespace {

// An empty or relative XDG_DATA_HOME is to be ignored, as the XDG base
// directory rules say, and so is such a HOME: SDL would put the file under it
// all the same ("" is the filesystem root, a relative one the current folder).
void ignoreUnlessAbsolute(const char* variable) {
    const char* value = std::getenv(variable);
    if (value != nullptr && !std::filesystem::path(value).is_absolute()) {
        std::string what = "empty";
        if (*value != '\0') {
            what = "'";
            what += cutLongWords(value);
            what += "', not an absolute path";
        }
        log::warning(std::string(variable) + " is " + what + ": taken as unset");
        ::unsetenv(variable);
    }
}

}  // namespace

std::optional<std::filesystem::path> SdlBackEnd::userDataFolder() {
    ignoreUnlessAbsolute("XDG_DATA_HOME");
    ignoreUnlessAbsolute("HOME");
    char* folder = SDL_GetPrefPath("beatpad", "beatpad");
    if (folder == nullptr) {
        log::warning(std::string("no per-user data folder (") + SDL_GetError() +
                     "): preferences are kept for this run only");
        return std::nullopt;
    }
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}

// View pixels are the renderer's output pixels, offset by the layout; the
// window's size is the host's size of it (a canvas's size in CSS pixels).
std::optional<glm::vec2> SdlBackEnd::hostPointOf(glm::vec2 viewPoint) const {
    glm::ivec2 window;
    glm::ivec2 output;
    SDL_GetWindowSize(video_.window(), &window.x, &window.y);
    SDL_GetRendererOutputSize(video_.renderer(), &output.x, &output.y);
    if (output.x <= 0 || output.y <= 0) {
        return std::nullopt;
    }
    return (glm::vec2(video_.layout().origin) + viewPoint) * glm::vec2(window) / glm::vec2(output);
}

TapDevice* SdlBackEnd::tapDevice() {
    if (tap_ == nullptr) {
        tap_ = std::make_unique<SdlTapDevice>(audio_, video_);
    }
    return tap_.get();
}

}  // namespace beatpad
