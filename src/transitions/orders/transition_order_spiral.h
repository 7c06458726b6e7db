#pragma once

#include <cstdint>
#include <vector>

#include "transitions/orders/option_enums.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// One block at a time along a walk that starts in a corner, follows the edge
// in the chosen sense of rotation and turns inward whenever it is blocked.
class TransitionOrderSpiral : public TransitionOrderBase {
  public:
    SpiralDirection _spiralDirection{};
    StartCorner _transitionStartCorner{};

    void OnSetup() override;

  private:
    void SetStartPosition();
    void Turn();
    void MarkVisited(std::int32_t x, std::int32_t y);
    // Moves one step unless that leaves the grid or enters a visited cell.
    bool TryMove();

    std::int32_t _directionX = 0;
    std::int32_t _directionY = 0;
    std::int32_t _positionX = 0;
    std::int32_t _positionY = 0;
    // Indexed [row][column].
    std::vector<std::vector<bool>> _visited;
};

}  // namespace beatpad
