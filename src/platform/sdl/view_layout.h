#pragma once

#include <glm/glm.hpp>

namespace beatpad {

// Where the view sits inside a window, in the window's output pixels. A
// portrait (or square) window is all view; a window wider than tall shows a
// view of the design aspect as tall as the window, centred between bars.
struct ViewLayout {
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{0, 0};

    static ViewLayout fit(glm::ivec2 windowSize, glm::ivec2 designSize);

    // Window pixels to view pixels from the view's top-left corner; points on
    // the bars fall outside [0, size).
    glm::vec2 windowToView(glm::vec2 windowPixels) const;
    bool contains(glm::vec2 viewPixels) const;
};

}  // namespace beatpad
