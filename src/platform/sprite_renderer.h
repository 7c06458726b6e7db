#pragma once

#include "platform/colour.h"
#include "platform/renderable.h"
#include "platform/sprite.h"

namespace beatpad {

// Draws a sprite centred on its pivot, tinted by colour (alpha included).
class SpriteRenderer : public Renderable {
  public:
    SpriteRef sprite;
    Colour colour;
    // Size in world units when there is no sprite.
    glm::vec2 plainSize{1.0f, 1.0f};

    glm::vec2 worldSize() const { return sprite ? sprite->worldSize() : plainSize; }
};

}  // namespace beatpad
