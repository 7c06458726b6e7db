#pragma once

#include <cstdint>

#include "transitions/orders/option_enums.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// One group per full row or column, from the start side to the opposite one.
class TransitionOrderSideWipe : public TransitionOrderBase {
  public:
    StartSide _startSide{};

    void OnSetup() override;

  private:
    // Each walk stops on reaching end, which it never visits.
    void EnqueueRows(std::int32_t first, std::int32_t end, std::int32_t step);
    void EnqueueColumns(std::int32_t first, std::int32_t end, std::int32_t step);
};

}  // namespace beatpad
