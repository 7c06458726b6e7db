/*
 * Fits the design's aspect into a window and converts points between the two by shifting them by
 * the view's origin, with no scaling.
 */
#include "platform/sdl/view_layout.h"

#include <algorithm>
#include <cmath>

namespace beatpad {

ViewLayout ViewLayout::fit(glm::ivec2 windowSize, glm::ivec2 designSize) {
    if (designSize.x <= 0 || designSize.y <= 0 || windowSize.x <= 0 || windowSize.y <= 0) {
        return {{0, 0}, glm::max(windowSize, glm::ivec2(0))};
    }
    // Compared in integers, so a window of exactly the design's aspect is all
    // view whatever its size.
    auto wide = static_cast<long long>(windowSize.x) * designSize.y;
    auto tall = static_cast<long long>(windowSize.y) * designSize.x;
    glm::ivec2 size = windowSize;
    if (wide > tall) {
        // A 540 x 960 design in a 1920 x 1080 window: 1080 * 540 / 960 = 607.5 rounds to 608. The
        // lower bound keeps a very flat window from rounding to no width.
        size.x = std::clamp(static_cast<int>(std::lround(static_cast<double>(windowSize.y) *
                                                         designSize.x / designSize.y)),
                            1, windowSize.x);
    } else if (tall > wide) {
        size.y = std::clamp(static_cast<int>(std::lround(static_cast<double>(windowSize.x) *
                                                         designSize.y / designSize.x)),
                            1, windowSize.y);
    }
    // In that example the origin is ((1920 - 608) / 2, 0) = (656, 0). An odd remainder leaves the
    // extra pixel on the right or bottom.
    return {(windowSize - size) / 2, size};
}

glm::vec2 ViewLayout::windowToView(glm::vec2 windowPixels) const {
    return windowPixels - glm::vec2(origin);
}

glm::vec2 ViewLayout::viewToWindow(glm::vec2 viewPixels) const {
    return viewPixels + glm::vec2(origin);
}

bool ViewLayout::contains(glm::vec2 viewPixels) const {
    return viewPixels.x >= 0.0f && viewPixels.y >= 0.0f && viewPixels.x < size.x &&
           viewPixels.y < size.y;
}

}  // namespace beatpad
