#include "transitions/orders/transition_order_lines.h"

#include "platform/log.h"
#include "transitions/orders/option_randomizer.h"

namespace beatpad {

void TransitionOrderLines::OnSetup() {
    OptionRandomizer::ResolveRandom(_startCorner);
    OptionRandomizer::ResolveRandom(_direction);

    std::int32_t firstRow = 0;
    std::int32_t endRow = 0;
    std::int32_t rowStep = 0;
    std::int32_t firstColumn = 0;
    std::int32_t endColumn = 0;
    std::int32_t columnStep = 0;
    GetLineRanges(firstRow, endRow, rowStep, firstColumn, endColumn, columnStep);

    if (_direction == LineDirection::Horizontal) {
        for (std::int32_t r = firstRow; r != endRow; r += rowStep) {
            for (std::int32_t c = firstColumn; c != endColumn; c += columnStep) {
                EnqueueBlock(_blocks[r][c]);
            }
        }
        return;
    }
    // Vertical, and any stored number that is not Horizontal.
    for (std::int32_t c = firstColumn; c != endColumn; c += columnStep) {
        for (std::int32_t r = firstRow; r != endRow; r += rowStep) {
            EnqueueBlock(_blocks[r][c]);
        }
    }
}

void TransitionOrderLines::GetLineRanges(std::int32_t& firstRow, std::int32_t& endRow,
                                         std::int32_t& rowStep, std::int32_t& firstColumn,
                                         std::int32_t& endColumn, std::int32_t& columnStep) {
    const auto set = [&](std::int32_t fr, std::int32_t er, std::int32_t rs, std::int32_t fc,
                         std::int32_t ec, std::int32_t cs) {
        firstRow = fr;
        endRow = er;
        rowStep = rs;
        firstColumn = fc;
        endColumn = ec;
        columnStep = cs;
    };
    switch (_startCorner) {
        case StartCorner::TopLeft:
            set(_height - 1, -1, -1, 0, _width, 1);
            break;
        case StartCorner::TopRight:
            set(_height - 1, -1, -1, _width - 1, -1, -1);
            break;
        case StartCorner::BottomLeft:
            set(0, _height, 1, 0, _width, 1);
            break;
        case StartCorner::BottomRight:
            set(0, _height, 1, _width - 1, -1, -1);
            break;
        default:
            log::info("Unknown start corner for this transition");
            break;
    }
}

}  // namespace beatpad
