#pragma once

#include "transitions/grid_cells.h"
#include "transitions/orders/option_enums.h"

namespace beatpad {

// Replaces an option that holds Random by one of its concrete values, drawn
// uniformly with one call of draw. Any other value, a number outside the enumeration included, is
// left as it is and costs no draw.
class OptionRandomizer {
  public:
    OptionRandomizer() = delete;

    static void ResolveRandom(StartCorner& option, const RandomDraw& draw);
    static void ResolveRandom(StartSide& option, const RandomDraw& draw);
    static void ResolveRandom(LineDirection& option, const RandomDraw& draw);
    static void ResolveRandom(DiamondDirection& option, const RandomDraw& draw);
    static void ResolveRandom(SpiralDirection& option, const RandomDraw& draw);
};

}  // namespace beatpad
