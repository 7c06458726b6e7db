#include "transitions/orders/transition_order_side_wipe.h"

#include <utility>

#include "platform/log.h"
#include "transitions/orders/option_randomizer.h"

namespace beatpad {

void TransitionOrderSideWipe::OnSetup() {
    OptionRandomizer::ResolveRandom(_startSide);
    switch (_startSide) {
        case StartSide::Top:
            EnqueueRows(_height - 1, -1, -1);
            break;
        case StartSide::Left:
            EnqueueColumns(0, _width, 1);
            break;
        case StartSide::Bottom:
            EnqueueRows(0, _height, 1);
            break;
        case StartSide::Right:
            EnqueueColumns(_width - 1, -1, -1);
            break;
        default:
            log::warning("Start side is unknown, this can happen if you've added more start sides");
            break;
    }
}

void TransitionOrderSideWipe::EnqueueRows(std::int32_t first, std::int32_t end, std::int32_t step) {
    for (std::int32_t r = first; r != end; r += step) {
        TransitionBlockList row;
        for (std::int32_t c = 0; c < _width; ++c) {
            row.push_back(_blocks[r][c]);
        }
        EnqueueGroup(std::move(row));
    }
}

void TransitionOrderSideWipe::EnqueueColumns(std::int32_t first, std::int32_t end,
                                             std::int32_t step) {
    for (std::int32_t c = first; c != end; c += step) {
        TransitionBlockList column;
        for (std::int32_t r = 0; r < _height; ++r) {
            column.push_back(_blocks[r][c]);
        }
        EnqueueGroup(std::move(column));
    }
}

}  // namespace beatpad
