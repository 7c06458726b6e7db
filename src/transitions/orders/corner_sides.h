#pragma once

#include <optional>

#include "transitions/orders/option_enums.h"

namespace beatpad {

// The two sides of the grid that meet at a start corner: the top or the
// bottom, the right or the left.
struct CornerSides {
    bool top = false;
    bool right = false;
};

// None for a number that is none of the four corners, Random included.
constexpr std::optional<CornerSides> sidesOf(StartCorner corner) {
    switch (corner) {
        case StartCorner::TopLeft:
            return CornerSides{.top = true, .right = false};
        case StartCorner::TopRight:
            return CornerSides{.top = true, .right = true};
        case StartCorner::BottomLeft:
            return CornerSides{.top = false, .right = false};
        case StartCorner::BottomRight:
            return CornerSides{.top = false, .right = true};
        default:
            return std::nullopt;
    }
}

}  // namespace beatpad
