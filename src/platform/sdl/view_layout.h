#pragma once

#include <glm/glm.hpp>

namespace beatpad {

// Where the view sits inside a window, in the window's output pixels: the
// largest rectangle of the design's aspect that fits the window whole,
// centred, with bars on the window's long side (left and right of a wide
// window, above and below a tall one).
struct ViewLayout {
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{0, 0};

    static ViewLayout fit(glm::ivec2 windowSize, glm::ivec2 designSize);

    // Window pixels to view pixels from the view's top-left corner; points on
    // the bars fall outside [0, size).
    glm::vec2 windowToView(glm::vec2 windowPixels) const;
    glm::vec2 viewToWindow(glm::vec2 viewPixels) const;
    bool contains(glm::vec2 viewPixels) const;

    friend bool operator==(const ViewLayout&, const ViewLayout&) = default;
};

}  // namespace beatpad
