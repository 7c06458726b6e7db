/*
 * Swaps Random for a drawn concrete value, with one template doing the work for all the overloads.
 * It relies on the concrete values being numbered from 0 without gaps, with Random right after
 * them.
 */
#include "transitions/orders/option_randomizer.h"

#include <cstdint>
#include <string>

#include "platform/log.h"

namespace beatpad {
namespace {

template <class Option>
void resolve(Option& option, const RandomDraw& draw) {
    // For StartCorner this is 4, so the draw is asked for 0 to 3.
    const auto count = static_cast<std::int32_t>(Option::Random);
    if (option != Option::Random) {
        return;
    }
    const std::int32_t drawn = draw(0, count);
    // One unsigned comparison also turns a negative number away.
    if (static_cast<std::uint32_t>(drawn) < static_cast<std::uint32_t>(count)) {
        option = static_cast<Option>(drawn);
        return;
    }
    log::info("Random number out of bounds " + std::to_string(drawn));
    // Falling back to the first value keeps Random from reaching the geometry: a drawn 4 for a
    // StartCorner becomes TopLeft.
    option = static_cast<Option>(0);
}

}  // namespace

void OptionRandomizer::ResolveRandom(StartCorner& option, const RandomDraw& draw) {
    resolve(option, draw);
}
void OptionRandomizer::ResolveRandom(StartSide& option, const RandomDraw& draw) {
    resolve(option, draw);
}
void OptionRandomizer::ResolveRandom(LineDirection& option, const RandomDraw& draw) {
    resolve(option, draw);
}
void OptionRandomizer::ResolveRandom(DiamondDirection& option, const RandomDraw& draw) {
    resolve(option, draw);
}
void OptionRandomizer::ResolveRandom(SpiralDirection& option, const RandomDraw& draw) {
    resolve(option, draw);
}

}  // namespace beatpad
