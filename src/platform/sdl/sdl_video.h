#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/sdl/view_layout.h"
#include "platform/sdl/window_cover.h"

namespace beatpad {

class Screen;

struct VideoSettings {
    glm::ivec2 size{540, 960};
    std::string title = "beatpad";
    bool headless = false;
    // A picture for the window's icon; none when empty, missing or unreadable.
    std::filesystem::path icon{};
};

// The place frames are drawn: a resizable window with its SDL renderer, or,
// headless, a software renderer on an in-memory surface of the design size.
// In a window the frame is drawn into a view texture that present() copies
// into the letterboxed place, so a shot can be taken at any point.
class SdlVideo {
  public:
    explicit SdlVideo(const VideoSettings& settings);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Null when headless.
    SDL_Window* window() const { return window_; }
    bool headless() const { return window_ == nullptr; }
    // Whether SDL_RenderPresent waits for the display's vertical blank.
    bool vsync() const { return vsync_; }
    // The display's frame period; 1/60 s when it does not say.
    double refreshSeconds() const;

    // Works out this frame's layout from the window's output size and tells
    // the screen the view's size (so cameras take its aspect). Once a frame,
    // before anything is drawn or the pointer is mapped: drawing and the
    // pointer use the same figures.
    void updateLayout(Screen& screen);
    // Makes the view texture the render target.
    void beginDraw();
    // updateLayout() and beginDraw() together.
    void beginFrame(Screen& screen);
    // Shows the frame in the window, the bars in their colour; does nothing
    // headless.
    void present(SDL_Color bars = {0, 0, 0, 255});

    // False while the window is hidden, minimised or, where the window system
    // tells, wholly under other windows: nothing needs drawing.
    bool shown() const;
    // An event of the window system itself (SDL_SYSWMEVENT).
    void noteSystemEvent(const SDL_Event& event);
    // A window event that changes what the window shows beyond the view's
    // content (exposed, resized, restored).
    void noteWindowEvent(const SDL_WindowEvent& event);
    // Whether the window needs drawing whatever the view holds; clears it.
    bool takeRedrawRequest();

    glm::ivec2 viewSize() const { return layout_.size; }
    // The view of a window takes that size's aspect from the next layout on;
    // the window keeps its size, the bars change. A headless view keeps the
    // size it was made with: setting another throws std::logic_error.
    void setDesignSize(glm::ivec2 size);
    // In the window's coordinates (the view's size when headless).
    glm::ivec2 windowSize() const;
    const ViewLayout& layout() const { return layout_; }
    // Mouse and touch positions (window coordinates) to view pixels, by the
    // layout of the frame.
    glm::vec2 windowToView(glm::vec2 windowPoint) const;
    // The other way: a point of the view to the window's coordinates.
    glm::ivec2 viewToWindow(glm::vec2 viewPoint) const;

    // The last drawn frame, three bytes a pixel, top row first. Throws
    // std::runtime_error saying why when it cannot be read.
    std::vector<std::uint8_t> readView();
    // Writes the last drawn frame as a PNG of the view's size; logs an error
    // naming the path and returns false when it cannot.
    bool saveShot(const std::filesystem::path& path);

  private:
    void openWindow(const VideoSettings& settings);
    void fitViewTexture();
    glm::ivec2 outputSize() const;
    // Output pixels per window coordinate (above 1 on high-density screens).
    glm::vec2 outputScale() const;

    glm::ivec2 designSize_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* viewTexture_ = nullptr;
    ViewLayout layout_;
    bool vsync_ = false;
    bool redraw_ = true;
    WindowCover cover_;
};

}  // namespace beatpad
