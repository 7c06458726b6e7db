/*
 * Gives the renderer a view to draw on and brings that view to the window. With a window, a frame
 * is drawn into viewTexture_ at the size layout_ gives it, and present() copies it into place
 * between the bars; headless, the renderer draws straight into a surface of the design's size.
 * beginFrame() settles the layout before it selects the target, and present() leaves the window as
 * the target, so each windowed frame has to begin with beginDraw(). Changes that spoil the picture
 * on show set redraw_, which takeRedrawRequest() reads and clears.
 */
#include "platform/sdl/sdl_video.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "platform/screen.h"
#include "platform/sdl/lost_window.h"
#include "platform/sdl/rgb_picture.h"
#include "platform/sdl/sprite_import.h"

namespace beatpad {
namespace {

// Shots are opaque: what the window shows has no alpha.
constexpr Uint32 kViewFormat = SDL_PIXELFORMAT_RGB888;
// A window smaller than this shows nothing one can press.
constexpr glm::ivec2 kMinimumWindow{180, 320};

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

struct WindowPlace {
    glm::ivec2 position;
    glm::ivec2 size;
};

// The largest window of the design's aspect, at most the design's size, that
// fits the display's usable area with room for a title bar above it, centred
// there. The window manager's frame is not known before the window is shown,
// and managers place a requested position as the frame's corner.
WindowPlace fittingWindow(glm::ivec2 design, glm::ivec2 minimum) {
    SDL_Rect usable;
    // Without usable bounds SDL centres the window itself, at the full design size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return {{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, design};
    }
    constexpr double kFrameShare = 0.08;
    // A usable height of 1000 sets 80 aside for the title bar and leaves a room 920 high.
    int frame = static_cast<int>(usable.h * kFrameShare);
    glm::ivec2 room{usable.w, usable.h - frame};
    // Raising the room to the minimum keeps a tiny display from yielding a window too small to
    // press.
    glm::ivec2 size = ViewLayout::fit(glm::max(room, minimum), design).size;
    if (size.y > design.y) {
        size = design;
    }
    // A window 500 wide in a room 1920 wide starts 710 from its left edge. When the minimum made
    // the window larger than the room, the difference is negative and the window starts at the
    // usable area's corner instead.
    glm::ivec2 corner = glm::ivec2(usable.x, usable.y) + glm::max(glm::ivec2(0), (room - size) / 2);
    return {corner, size};
}

void setIcon(SDL_Window* window, const std::filesystem::path& icon) {
    std::error_code error;
    if (icon.empty() || !std::filesystem::exists(icon, error)) {
        return;
    }
    std::string problem;
    SDL_Surface* picture = loadSpritePixels(icon, problem);
    if (picture == nullptr) {
        log::warning("no window icon (" + icon.string() + "): " + problem);
        return;
    }
    SDL_SetWindowIcon(window, picture);
    SDL_FreeSurface(picture);
}

}  // namespace

SdlVideo::SdlVideo(const VideoSettings& settings) : designSize_(settings.size) {
    // The headless layout stays like this: updateLayout() does not refit it and setDesignSize()
    // refuses to change it.
    layout_ = {{0, 0}, designSize_};
    if (settings.headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, designSize_.x, designSize_.y, 32, kViewFormat);
        if (surface_ == nullptr) {
            fail("cannot make the headless view");
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (renderer_ == nullptr) {
            // A constructor that throws gets no destructor call, so what was made so far is freed
            // by hand, here and in openWindow().
            SDL_FreeSurface(surface_);
            fail("cannot make the software renderer");
        }
        return;
    }
    openWindow(settings);
}

void SdlVideo::openWindow(const VideoSettings& settings) {
    WindowPlace place = fittingWindow(designSize_, kMinimumWindow);
    window_ =
        SDL_CreateWindow(settings.title.c_str(), place.position.x, place.position.y, place.size.x,
                         place.size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        fail("cannot open the window");
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWindow.x, kMinimumWindow.y);
    watchForLostWindow();
    setIcon(window_, settings.icon);
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ == nullptr) {
        // Software drawing is the fallback; it too must support render targets, because frames go
        // through the view texture.
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        fail("cannot make a renderer for the window");
    }
    cover_.watch(window_);
    vsync_ = SDL_RenderSetVSync(renderer_, 1) == 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // Vsync counts when SDL accepted the request and the renderer also reports it.
        vsync_ = vsync_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        // Sprites are drawn at other sizes than their pictures': smooth them
        // where the graphics card does it for free. Smoothing in software
        // costs more than the whole rest of a frame.
        if ((info.flags & SDL_RENDERER_ACCELERATED) != 0) {
            // SDL reads this hint when a texture is created, so it applies to textures made from
            // here on; fitViewTexture() sets its own mode.
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        }
    }
    // The layout comes first, as the texture takes its size from it.
    layout_ = ViewLayout::fit(outputSize(), designSize_);
    fitViewTexture();
}

SdlVideo::~SdlVideo() {
    if (window_ != nullptr) {
        watchForLostWindow();
        // SDL would wait for ever for the unmapping of a window that is gone;
        // the process's end frees what is left.
        if (windowLost()) {
            return;
        }
    }
    // The order matters: the texture belongs to the renderer, and the renderer draws into the
    // window or the surface, so those go last.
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

double SdlVideo::refreshSeconds() const {
    SDL_DisplayMode mode;
    if (window_ != nullptr && SDL_GetWindowDisplayMode(window_, &mode) == 0 &&
        mode.refresh_rate > 0) {
        return 1.0 / mode.refresh_rate;
    }
    // SDL gives a refresh rate of 0 when it does not know it; 60 Hz is assumed then, and for a
    // headless view.
    return 1.0 / 60.0;
}

glm::ivec2 SdlVideo::outputSize() const {
    // Asked of the window, not the renderer: while the view texture is the
    // render target, the renderer reports the texture's size.
    glm::ivec2 output;
    SDL_GetWindowSizeInPixels(window_, &output.x, &output.y);
    return output;
}

glm::ivec2 SdlVideo::windowSize() const {
    if (headless()) {
        return layout_.size;
    }
    glm::ivec2 window;
    SDL_GetWindowSize(window_, &window.x, &window.y);
    return window;
}

glm::vec2 SdlVideo::outputScale() const {
    glm::ivec2 window;
    SDL_GetWindowSize(window_, &window.x, &window.y);
    glm::ivec2 output = outputSize();
    // A size of zero would divide by zero or scale points to nothing, so such a window counts as
    // unscaled.
    if (window.x <= 0 || window.y <= 0 || output.x <= 0 || output.y <= 0) {
        return glm::vec2(1.0f);
    }
    // On a high-density display a 540 by 960 window may have 1080 by 1920 pixels: the scale is 2,
    // and a click at x 100 falls on output pixel 200.
    return glm::vec2(output) / glm::vec2(window);
}

void SdlVideo::updateLayout(Screen& screen) {
    if (!headless()) {
        ViewLayout layout = ViewLayout::fit(outputSize(), designSize_);
        if (layout != layout_) {
            layout_ = layout;
            redraw_ = true;
        }
        // Called even when the layout is unchanged, which gives a texture that could not be made
        // earlier another try.
        fitViewTexture();
    }
    // The screen is compared on its own because it may be new or differ while the layout has
    // stayed the same.
    if (screen.width() != layout_.size.x || screen.height() != layout_.size.y) {
        screen.resize(layout_.size.x, layout_.size.y);
    }
}

void SdlVideo::setDesignSize(glm::ivec2 size) {
    if (size == designSize_) {
        return;
    }
    if (headless()) {
        throw std::logic_error("a headless view keeps the size it was made with");
    }
    // The new size takes effect at the next updateLayout(), which refits the layout and the
    // texture together.
    designSize_ = size;
    redraw_ = true;
}

void SdlVideo::beginDraw() {
    if (!headless()) {
        SDL_SetRenderTarget(renderer_, viewTexture_);
    }
}

void SdlVideo::beginFrame(Screen& screen) {
    updateLayout(screen);
    beginDraw();
}

glm::vec2 SdlVideo::windowToView(glm::vec2 windowPoint) const {
    if (headless()) {
        return windowPoint;
    }
    // Window points are scaled to output pixels first, since the layout is worked out in those;
    // viewToWindow() undoes the two steps in reverse.
    return layout_.windowToView(windowPoint * outputScale());
}

glm::ivec2 SdlVideo::viewToWindow(glm::vec2 viewPoint) const {
    if (headless()) {
        // The cast drops the fraction, so 12.7 becomes 12; the windowed path below rounds to the
        // nearest point.
        return glm::ivec2(viewPoint);
    }
    return glm::ivec2(glm::round(layout_.viewToWindow(viewPoint) / outputScale()));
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
    // SDL refuses a texture with a side of zero, hence the floor of one pixel.
    viewTexture_ = SDL_CreateTexture(renderer_, kViewFormat, SDL_TEXTUREACCESS_TARGET,
                                     std::max(1, layout_.size.x), std::max(1, layout_.size.y));
    if (viewTexture_ == nullptr) {
        log::error(std::string("cannot make the view texture: ") + SDL_GetError());
        return;
    }
    // Drawn at its own size: no smoothing of the finished frame.
    SDL_SetTextureScaleMode(viewTexture_, SDL_ScaleModeNearest);
    // A new texture holds no frame yet, so one has to be drawn before the next is presented.
    redraw_ = true;
}

void SdlVideo::present(SDL_Color bars) {
    if (headless()) {
        return;
    }
    // A null target means the window. Clearing all of it paints the bars, and the copy then covers
    // the middle.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect place{layout_.origin.x, layout_.origin.y, layout_.size.x, layout_.size.y};
    SDL_RenderCopy(renderer_, viewTexture_, nullptr, &place);
    SDL_RenderPresent(renderer_);
}

bool SdlVideo::shown() const {
    if (headless()) {
        return true;
    }
    Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0 && !cover_.covered();
}

void SdlVideo::noteSystemEvent(const SDL_Event& event) {
    if (cover_.note(event)) {
        redraw_ = true;
    }
}

void SdlVideo::noteWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // SDL sends this for each change of size, whether the user or the program made it, so
        // SDL_WINDOWEVENT_RESIZED needs no case.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redraw_ = true;
            break;
        default:
            break;
    }
}

bool SdlVideo::takeRedrawRequest() {
    bool redraw = redraw_;
    // Clearing the flag makes a request count once, however many events raised it.
    redraw_ = false;
    return redraw;
}

std::vector<std::uint8_t> SdlVideo::readView() {
    // Three bytes a pixel, rows without padding: 540 by 960 takes 1,555,200 bytes.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(layout_.size.x) * layout_.size.y * 3);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (!headless()) {
        SDL_SetRenderTarget(renderer_, viewTexture_);
    }
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(),
                                           layout_.size.x * 3) == 0;
    // The message is copied at once, because restoring the target below may replace SDL's error
    // text.
    const std::string problem = read ? std::string() : SDL_GetError();
    if (!headless()) {
        SDL_SetRenderTarget(renderer_, previous);
    }
    // Thrown after the target is back, so a failed read does not disturb the caller's drawing.
    if (!read) {
        throw std::runtime_error(problem);
    }
    return rgb;
}

// A failed read or write that throws a runtime_error ends in the log and false, so a lost shot
// does not stop the app.
bool SdlVideo::saveShot(const std::filesystem::path& path) {
    try {
        writeRgbPng(path, readView(), layout_.size);
        return true;
    } catch (const std::runtime_error& error) {
        log::error("cannot save the shot " + path.string() + ": " + error.what());
        return false;
    }
}

}  // namespace beatpad
