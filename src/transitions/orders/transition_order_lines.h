#pragma once

#include <cstdint>

#include "transitions/orders/option_enums.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// One block at a time, line by line from the start corner, the lines being
// rows (Horizontal) or columns (Vertical).
class TransitionOrderLines : public TransitionOrderBase {
  public:
    StartCorner _startCorner{};
    LineDirection _direction{};

    void OnSetup() override;

  private:
    // Sets each walk's first value, its end (never visited) and its step;
    // leaves all six as they are for an unknown corner.
    void GetLineRanges(std::int32_t& firstRow, std::int32_t& endRow, std::int32_t& rowStep,
                       std::int32_t& firstColumn, std::int32_t& endColumn,
                       std::int32_t& columnStep);
};

}  // namespace beatpad
