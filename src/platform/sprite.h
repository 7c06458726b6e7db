#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/shared_handle.h"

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
// Immutable once made, and shared by everything that shows it.
using SpriteRef = SharedHandle<Sprite>;

}  // namespace beatpad
