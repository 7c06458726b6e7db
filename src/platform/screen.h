#pragma once

#include <string_view>

namespace beatpad {

class EventTrace;

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

std::string_view orientationName(ScreenOrientation orientation);

// The view the game draws into: its size in pixels and the orientation the
// game asks the device for.
class Screen {
  public:
    explicit Screen(EventTrace& trace, int width, int height)
        : trace_(trace), width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }
    void resize(int width, int height);

    ScreenOrientation orientation() const { return orientation_; }
    void setOrientation(ScreenOrientation orientation);

  private:
    EventTrace& trace_;
    int width_;
    int height_;
    ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
};

}  // namespace beatpad
