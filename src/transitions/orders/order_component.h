#pragma once

#include "transitions/grid_cells.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// The component of an order that needs no class of its own: its options are
// its fields, and its geometry lists its groups. The catalogue names it.
template <class Options, OrderGroups<Options> List>
class OrderComponent final : public TransitionOrderBase, public Options {
  public:
    void OnSetup() override { EnqueueGroupsOf<Options>(List, *this); }
};

}  // namespace beatpad
