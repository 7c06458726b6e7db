#pragma once

#include "transitions/orders/option_enums.h"

namespace beatpad {

// Replaces an option that holds Random by one of its concrete values, drawn
// uniformly. Any other value, a number outside the enumeration included, is
// left as it is and costs no draw.
class OptionRandomizer {
  public:
    OptionRandomizer() = delete;

    static void ResolveRandom(StartCorner& option);
    static void ResolveRandom(StartSide& option);
    static void ResolveRandom(LineDirection& option);
    static void ResolveRandom(DiamondDirection& option);
    static void ResolveRandom(SpiralDirection& option);
};

}  // namespace beatpad
