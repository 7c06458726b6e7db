#include "transitions/orders/transition_order_teeth.h"

#include <cstdint>
#include <utility>

#include "transitions/orders/option_randomizer.h"

namespace beatpad {

void TransitionOrderTeeth::OnSetup() {
    OptionRandomizer::ResolveRandom(_direction);
    if (_direction == LineDirection::Vertical) {
        for (std::int32_t i = 0; i < _height; ++i) {
            TransitionBlockList group;
            for (std::int32_t c = 0; c < _width; ++c) {
                group.push_back(c % 2 == 0 ? _blocks[i][c] : _blocks[_height - 1 - i][c]);
            }
            EnqueueGroup(std::move(group));
        }
        return;
    }
    // Horizontal, and any stored number that is not Vertical.
    for (std::int32_t i = 0; i < _width; ++i) {
        TransitionBlockList group;
        for (std::int32_t r = 0; r < _height; ++r) {
            group.push_back(r % 2 == 0 ? _blocks[r][i] : _blocks[r][_width - 1 - i]);
        }
        EnqueueGroup(std::move(group));
    }
}

}  // namespace beatpad
