#include "transitions/orders/transition_order_spiral.h"

#include <cstddef>

#include "transitions/orders/option_randomizer.h"

namespace beatpad {

void TransitionOrderSpiral::OnSetup() {
    OptionRandomizer::ResolveRandom(_spiralDirection);
    OptionRandomizer::ResolveRandom(_transitionStartCorner);

    _visited.assign(static_cast<std::size_t>(_height),
                    std::vector<bool>(static_cast<std::size_t>(_width), false));
    SetStartPosition();
    while (true) {
        EnqueueBlock(_blocks[_positionY][_positionX]);
        if (TryMove()) {
            continue;
        }
        Turn();
        if (!TryMove()) {
            break;
        }
    }
}

void TransitionOrderSpiral::SetStartPosition() {
    const bool clockwise = _spiralDirection == SpiralDirection::Clockwise;
    const auto start = [&](std::int32_t x, std::int32_t y, std::int32_t clockwiseX,
                           std::int32_t clockwiseY, std::int32_t counterX, std::int32_t counterY) {
        _positionX = x;
        _positionY = y;
        _directionX = clockwise ? clockwiseX : counterX;
        _directionY = clockwise ? clockwiseY : counterY;
    };
    switch (_transitionStartCorner) {
        case StartCorner::TopLeft:
            start(0, _height - 1, 1, 0, 0, -1);
            break;
        case StartCorner::TopRight:
            start(_width - 1, _height - 1, 0, -1, -1, 0);
            break;
        case StartCorner::BottomLeft:
            start(0, 0, 0, 1, 1, 0);
            break;
        default:
            start(_width - 1, 0, -1, 0, 0, 1);
            break;
    }
    MarkVisited(_positionX, _positionY);
}

void TransitionOrderSpiral::Turn() {
    const std::int32_t x = _directionX;
    const std::int32_t y = _directionY;
    if (_spiralDirection == SpiralDirection::Clockwise) {
        _directionX = y;
        _directionY = -x;
    } else {
        _directionX = -y;
        _directionY = x;
    }
}

void TransitionOrderSpiral::MarkVisited(std::int32_t x, std::int32_t y) {
    _visited.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x)) = true;
}

bool TransitionOrderSpiral::TryMove() {
    const std::int32_t x = _positionX + _directionX;
    const std::int32_t y = _positionY + _directionY;
    if (!IsInGrid(x, y) || _visited[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
        return false;
    }
    _positionX = x;
    _positionY = y;
    MarkVisited(x, y);
    return true;
}

}  // namespace beatpad
