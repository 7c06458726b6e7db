#include "platform/sdl/sdl_video.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "platform/screen.h"

namespace beatpad {
namespace {

// Shots are opaque: what the window shows has no alpha.
constexpr Uint32 kViewFormat = SDL_PIXELFORMAT_RGB888;

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

SdlVideo::SdlVideo(const VideoSettings& settings) : designSize_(settings.size) {
    layout_ = {{0, 0}, designSize_};
    if (settings.headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, designSize_.x, designSize_.y, 32, kViewFormat);
        if (surface_ == nullptr) {
            fail("cannot make the headless view");
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (renderer_ == nullptr) {
            SDL_FreeSurface(surface_);
            fail("cannot make the software renderer");
        }
        return;
    }
    window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         designSize_.x, designSize_.y, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        fail("cannot open the window");
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ == nullptr) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        fail("cannot make a renderer for the window");
    }
    layout_ = layout();
    fitViewTexture();
}

SdlVideo::~SdlVideo() {
    if (viewTexture_ != nullptr) {
        SDL_DestroyTexture(viewTexture_);
    }
    SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

ViewLayout SdlVideo::layout() const {
    if (headless()) {
        return {{0, 0}, designSize_};
    }
    glm::ivec2 output;
    SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
    return ViewLayout::fit(output, designSize_);
}

glm::vec2 SdlVideo::windowToView(glm::vec2 windowPoint) const {
    if (headless()) {
        return windowPoint;
    }
    glm::ivec2 window;
    glm::ivec2 output;
    SDL_GetWindowSize(window_, &window.x, &window.y);
    SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
    glm::vec2 scale(1.0f);
    if (window.x > 0 && window.y > 0) {
        scale = glm::vec2(output) / glm::vec2(window);
    }
    return ViewLayout::fit(output, designSize_).windowToView(windowPoint * scale);
}

glm::ivec2 SdlVideo::viewToWindow(glm::vec2 viewPoint) const {
    if (headless()) {
        return glm::ivec2(viewPoint);
    }
    glm::ivec2 window;
    glm::ivec2 output;
    SDL_GetWindowSize(window_, &window.x, &window.y);
    SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
    glm::vec2 scale(1.0f);
    if (output.x > 0 && output.y > 0) {
        scale = glm::vec2(window) / glm::vec2(output);
    }
    return glm::ivec2(glm::round((viewPoint + glm::vec2(layout_.origin)) * scale));
}

void SdlVideo::fitViewTexture() {
    if (viewTexture_ != nullptr) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(viewTexture_, nullptr, nullptr, &width, &height);
        if (glm::ivec2(width, height) == layout_.size) {
            return;
        }
        SDL_DestroyTexture(viewTexture_);
    }
    viewTexture_ = SDL_CreateTexture(renderer_, kViewFormat, SDL_TEXTUREACCESS_TARGET,
                                     std::max(1, layout_.size.x), std::max(1, layout_.size.y));
    if (viewTexture_ == nullptr) {
        log::error(std::string("cannot make the view texture: ") + SDL_GetError());
    }
}

void SdlVideo::beginFrame(Screen& screen) {
    if (!headless()) {
        layout_ = layout();
        fitViewTexture();
        SDL_SetRenderTarget(renderer_, viewTexture_);
    }
    if (screen.width() != layout_.size.x || screen.height() != layout_.size.y) {
        screen.resize(layout_.size.x, layout_.size.y);
    }
}

void SdlVideo::present() {
    if (headless()) {
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect place{layout_.origin.x, layout_.origin.y, layout_.size.x, layout_.size.y};
    SDL_RenderCopy(renderer_, viewTexture_, nullptr, &place);
    SDL_RenderPresent(renderer_);
}

bool SdlVideo::saveShot(const std::filesystem::path& path) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, layout_.size.x, layout_.size.y, 24,
                                                       SDL_PIXELFORMAT_RGB24);
    if (shot == nullptr) {
        log::error("cannot save the shot " + path.string() + ": " + SDL_GetError());
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (!headless()) {
        SDL_SetRenderTarget(renderer_, viewTexture_);
    }
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                     shot->pitch) == 0;
    if (!headless()) {
        SDL_SetRenderTarget(renderer_, previous);
    }
    bool saved = read && IMG_SavePNG(shot, path.string().c_str()) == 0;
    if (!saved) {
        log::error("cannot save the shot " + path.string() + ": " + SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace beatpad
