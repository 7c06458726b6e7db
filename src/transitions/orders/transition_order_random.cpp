#include "transitions/orders/transition_order_random.h"

#include <algorithm>
#include <utility>

#include "transitions/orders/random_draw.h"

namespace beatpad {

void TransitionOrderRandom::OnSetup() {
    TransitionBlockList pool;
    for (std::int32_t r = 0; r < _height; ++r) {
        for (std::int32_t c = 0; c < _width; ++c) {
            pool.push_back(_blocks[r][c]);
        }
    }
    // Fewer than one block per group would never empty the pool.
    const std::int32_t blocksPerGroup = std::max(_blocksPerGroup, 1);
    while (!pool.empty()) {
        TransitionBlockList group;
        for (std::int32_t n = 0; n < blocksPerGroup; ++n) {
            if (pool.empty()) {
                continue;
            }
            const auto i = static_cast<std::size_t>(drawRandom(0, static_cast<int>(pool.size())));
            group.push_back(pool.at(i));
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        }
        EnqueueGroup(std::move(group));
    }
}

}  // namespace beatpad
