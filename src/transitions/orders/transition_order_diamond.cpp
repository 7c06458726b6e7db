#include "transitions/orders/transition_order_diamond.h"

#include <algorithm>

#include "transitions/orders/option_randomizer.h"

namespace beatpad {

void TransitionOrderDiamond::OnSetup() {
    OptionRandomizer::ResolveRandom(_direction);
    const std::int32_t n = std::max(_width, _height);
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t radius = _direction == DiamondDirection::Outward ? i : n - 1 - i;
        EnqueueGroup(GetRing(radius));
    }
}

TransitionBlockList TransitionOrderDiamond::GetRing(std::int32_t radius) {
    const std::int32_t cx = _centerX;
    const std::int32_t cy = _centerY;
    TransitionBlockList ring;
    if (radius == 0) {
        ring.push_back(_blocks[cy][cx]);
        return ring;
    }
    if (radius < 0) {
        return ring;
    }
    const auto addIfInGrid = [&](std::int32_t x, std::int32_t y) {
        if (IsInGrid(x, y)) {
            ring.push_back(_blocks[y][x]);
        }
    };
    for (std::int32_t k = 0; k <= radius; ++k) {
        addIfInGrid(cx + radius - k, cy + k);
        addIfInGrid(cx - radius + k, cy + k);
        addIfInGrid(cx - radius + k, cy - k);
        addIfInGrid(cx + radius - k, cy - k);
    }
    return ring;
}

}  // namespace beatpad
