#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/colour.h"
#include "platform/renderable.h"

namespace beatpad {

enum class TextAlignment { Left, Centre, Right };

// A line (or lines, split at '\n') of text drawn in the sorted list like a
// sprite. The font size is in points on a 540x960 view and grows with the
// view; the text sits in a box around the object's position, vertically
// centred and aligned horizontally inside it.
class TextLabel : public Renderable {
  public:
    std::string text;
    float fontSize = 32.0f;
    Colour colour;
    TextAlignment alignment = TextAlignment::Centre;
    glm::vec2 boxSize{4.0f, 1.0f};  // world units at scale 1
};

}  // namespace beatpad
