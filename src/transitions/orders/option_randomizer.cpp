#include "transitions/orders/option_randomizer.h"

#include <cstdint>
#include <string>

#include "platform/log.h"
#include "transitions/orders/random_draw.h"

namespace beatpad {
namespace {

template <class Option>
void resolve(Option& option) {
    const auto count = static_cast<std::int32_t>(Option::Random);
    if (option != Option::Random) {
        return;
    }
    const std::int32_t drawn = drawRandom(0, count);
    // One unsigned comparison also turns a negative number away.
    if (static_cast<std::uint32_t>(drawn) < static_cast<std::uint32_t>(count)) {
        option = static_cast<Option>(drawn);
        return;
    }
    log::info("Random number out of bounds " + std::to_string(drawn));
    option = static_cast<Option>(0);
}

}  // namespace

void OptionRandomizer::ResolveRandom(StartCorner& option) {
    resolve(option);
}
void OptionRandomizer::ResolveRandom(StartSide& option) {
    resolve(option);
}
void OptionRandomizer::ResolveRandom(LineDirection& option) {
    resolve(option);
}
void OptionRandomizer::ResolveRandom(DiamondDirection& option) {
    resolve(option);
}
void OptionRandomizer::ResolveRandom(SpiralDirection& option) {
    resolve(option);
}

}  // namespace beatpad
