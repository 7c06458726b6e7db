#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace beatpad {

// A picture and how it maps onto world units. texture names the back end's
// texture; -1 draws a plain rectangle of the renderer's colour.
struct Sprite {
    std::string path;
    int texture = -1;
    int width = 1;   // pixels
    int height = 1;  // pixels
    float pixelsPerUnit = 100.0f;
    glm::vec2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom-left

    glm::vec2 worldSize() const { return glm::vec2(width, height) / pixelsPerUnit; }
};
using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace beatpad
