#pragma once

#include <cstdint>

#include "transitions/orders/option_enums.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// Diamond-shaped rings around the centre cell, outward from it or inward.
class TransitionOrderDiamond : public TransitionOrderBase {
  public:
    DiamondDirection _direction{};

    void OnSetup() override;

  protected:
    // The cells at distance radius (|column - cx| + |row - cy|) from the
    // centre that lie in the grid, edge by edge; each of the four tips is
    // listed twice, once for each edge it ends.
    TransitionBlockList GetRing(std::int32_t radius);
};

}  // namespace beatpad
