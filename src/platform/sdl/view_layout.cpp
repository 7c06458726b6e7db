#include "platform/sdl/view_layout.h"

#include <cmath>

namespace beatpad {

ViewLayout ViewLayout::fit(glm::ivec2 windowSize, glm::ivec2 designSize) {
    if (windowSize.x <= windowSize.y || designSize.y <= 0) {
        return {{0, 0}, windowSize};
    }
    int width = static_cast<int>(
        std::lround(static_cast<double>(windowSize.y) * designSize.x / designSize.y));
    return {{(windowSize.x - width) / 2, 0}, {width, windowSize.y}};
}

glm::vec2 ViewLayout::windowToView(glm::vec2 windowPixels) const {
    return windowPixels - glm::vec2(origin);
}

bool ViewLayout::contains(glm::vec2 viewPixels) const {
    return viewPixels.x >= 0.0f && viewPixels.y >= 0.0f && viewPixels.x < size.x &&
           viewPixels.y < size.y;
}

}  // namespace beatpad
