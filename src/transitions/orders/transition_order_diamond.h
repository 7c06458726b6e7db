#pragma once

#include "transitions/orders/diamond_groups.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

// Diamond-shaped rings around the centre cell, outward from it or inward.
// diamondGroups lists the groups; its options are the fields.
class TransitionOrderDiamond : public TransitionOrderBase, public DiamondOptions {
  public:
    void OnSetup() override;
};

}  // namespace beatpad
