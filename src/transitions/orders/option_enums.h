#pragma once

#include <cstdint>

namespace beatpad {

// Options of the reveal orders as scene data stores them. Random is always the
// last value and its number is the count of the concrete values before it; a
// stored number may also be none of the values listed here.

enum class StartCorner : std::int32_t {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
    Random = 4
};

// Counter-clockwise from the top.
enum class StartSide : std::int32_t { Top = 0, Left = 1, Bottom = 2, Right = 3, Random = 4 };

enum class LineDirection : std::int32_t { Horizontal = 0, Vertical = 1, Random = 2 };

enum class DiamondDirection : std::int32_t { Inward = 0, Outward = 1, Random = 2 };

enum class SpiralDirection : std::int32_t { Clockwise = 0, CounterClockwise = 1, Random = 2 };

}  // namespace beatpad
