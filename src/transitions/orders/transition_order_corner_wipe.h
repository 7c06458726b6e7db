#pragma once

#include <cstdint>

#include "transitions/orders/option_enums.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// One group per diagonal, from the start corner to the opposite one.
class TransitionOrderCornerWipe : public TransitionOrderBase {
  public:
    StartCorner _transitionStartCorner{};

    void OnSetup() override;

  private:
    // Walks d from first and y from rowFirst, each stopping on reaching its
    // end, which it never visits. The cell of diagonal d in row y has column
    // d + y or d - y, depending on the corner.
    void EnqueueDiagonals(std::int32_t first, std::int32_t end, std::int32_t step,
                          std::int32_t rowFirst, std::int32_t rowEnd, std::int32_t rowStep);
};

}  // namespace beatpad
