#pragma once

namespace beatpad {

// Linear RGBA with float channels in [0, 1].
struct Colour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace beatpad
