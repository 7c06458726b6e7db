#include "transitions/orders/transition_order_checker_board.h"

#include <utility>

namespace beatpad {

void TransitionOrderCheckerBoard::OnSetup() {
    TransitionBlockList odd;
    TransitionBlockList even;
    for (std::int32_t c = 0; c < _width; ++c) {
        for (std::int32_t r = 0; r < _height; ++r) {
            ((r + c) % 2 != 0 ? odd : even).push_back(_blocks[r][c]);
        }
    }
    EnqueueGroup(std::move(odd));
    EnqueueGroup(std::move(even));
}

}  // namespace beatpad
