#include "transitions/orders/transition_order_corner_wipe.h"

#include <utility>

#include "transitions/orders/option_randomizer.h"

namespace beatpad {

void TransitionOrderCornerWipe::OnSetup() {
    OptionRandomizer::ResolveRandom(_transitionStartCorner);
    const std::int32_t span = _width + _height;
    switch (_transitionStartCorner) {
        case StartCorner::TopLeft:
            EnqueueDiagonals(-span, span, 1, 0, _height, 1);
            break;
        case StartCorner::TopRight:
            EnqueueDiagonals(span, -1, -1, 0, _height, 1);
            break;
        case StartCorner::BottomLeft:
            EnqueueDiagonals(0, span, 1, 0, _height, 1);
            break;
        default:
            EnqueueDiagonals(span, -span, -1, 0, _height, 1);
            break;
    }
}

void TransitionOrderCornerWipe::EnqueueDiagonals(std::int32_t first, std::int32_t end,
                                                 std::int32_t step, std::int32_t rowFirst,
                                                 std::int32_t rowEnd, std::int32_t rowStep) {
    if (first == end) {
        return;
    }
    // Column + row is constant along these corners' diagonals, column - row
    // along the others'.
    const bool antiDiagonals = _transitionStartCorner == StartCorner::TopRight ||
                               _transitionStartCorner == StartCorner::BottomLeft;
    for (std::int32_t d = first; d != end; d += step) {
        TransitionBlockList diagonal;
        for (std::int32_t y = rowFirst; y != rowEnd; y += rowStep) {
            const std::int32_t x = antiDiagonals ? d - y : d + y;
            if (IsInGrid(x, y)) {
                diagonal.push_back(_blocks[y][x]);
            }
        }
        EnqueueGroup(std::move(diagonal));
    }
}

}  // namespace beatpad
