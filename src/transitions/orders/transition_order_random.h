#pragma once

#include <cstdint>

#include "transitions/transition_order_base.h"

namespace beatpad {

// Groups of _blocksPerGroup blocks drawn at random without replacement; the
// last group takes what is left. A setting below 1 counts as 1.
class TransitionOrderRandom : public TransitionOrderBase {
  public:
    std::int32_t _blocksPerGroup = 1;

    void OnSetup() override;
};

}  // namespace beatpad
