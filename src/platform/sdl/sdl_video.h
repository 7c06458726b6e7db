#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>

#include "platform/sdl/view_layout.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace beatpad {

class Screen;

struct VideoSettings {
    glm::ivec2 size{540, 960};
    std::string title = "beatpad";
    bool headless = false;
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

    // Follows the window's current size, makes the view the render target and
    // tells the screen its size (so cameras take its aspect).
    void beginFrame(Screen& screen);
    // Shows the frame in the window; does nothing headless.
    void present();

    glm::ivec2 viewSize() const { return layout_.size; }
    ViewLayout layout() const;
    // Mouse and touch positions (window coordinates) to view pixels.
    glm::vec2 windowToView(glm::vec2 windowPoint) const;
    // The other way: a point of the view to the window's coordinates.
    glm::ivec2 viewToWindow(glm::vec2 viewPoint) const;

    // Writes the last drawn frame as a PNG of the view's size; logs an error
    // naming the path and returns false when it cannot.
    bool saveShot(const std::filesystem::path& path);

  private:
    void fitViewTexture();

    glm::ivec2 designSize_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* viewTexture_ = nullptr;
    ViewLayout layout_;
};

}  // namespace beatpad
