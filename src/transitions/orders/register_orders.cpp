#include "transitions/orders/register_orders.h"

#include "platform/scene_data/component_registry.h"
#include "transitions/orders/option_enum_names.h"
#include "transitions/orders/transition_order_checker_board.h"
#include "transitions/orders/transition_order_corner_wipe.h"
#include "transitions/orders/transition_order_diamond.h"
#include "transitions/orders/transition_order_lines.h"
#include "transitions/orders/transition_order_random.h"
#include "transitions/orders/transition_order_side_wipe.h"
#include "transitions/orders/transition_order_spiral.h"
#include "transitions/orders/transition_order_teeth.h"

namespace beatpad {

void registerTransitionOrders(ComponentRegistry& registry) {
    registry.add<TransitionOrderCheckerBoard>("TransitionOrderCheckerBoard");
    registry.add<TransitionOrderSideWipe>("TransitionOrderSideWipe")
        .field("_startSide", &TransitionOrderSideWipe::_startSide,
               {.help = "Side where the wipe starts: Top, Left, Bottom, Right or Random."});
    registry.add<TransitionOrderTeeth>("TransitionOrderTeeth")
        .field("_direction", &TransitionOrderTeeth::_direction,
               {.help = "Horizontal: rows interlock; Vertical: columns interlock; or Random."});
    registry.add<TransitionOrderRandom>("TransitionOrderRandom")
        .field("_blocksPerGroup", &TransitionOrderRandom::_blocksPerGroup,
               {.minimum = 1, .help = "Number of blocks that start together."});
    registry.add<TransitionOrderLines>("TransitionOrderLines")
        .field("_startCorner", &TransitionOrderLines::_startCorner,
               {.help = "Cell of the first block: TopLeft, TopRight, BottomLeft, BottomRight or "
                        "Random."})
        .field("_direction", &TransitionOrderLines::_direction,
               {.help = "Horizontal: the lines are rows; Vertical: columns; or Random."});
    registry.add<TransitionOrderCornerWipe>("TransitionOrderCornerWipe")
        .field("_transitionStartCorner", &TransitionOrderCornerWipe::_transitionStartCorner,
               {.help = "Corner where the diagonal wipe starts: TopLeft, TopRight, BottomLeft, "
                        "BottomRight or Random."});
    registry.add<TransitionOrderDiamond>("TransitionOrderDiamond")
        .field("_direction", &TransitionOrderDiamond::_direction,
               {.help = "Inward: rings from the edge to the centre; Outward: from the centre; or "
                        "Random."});
    registry.add<TransitionOrderSpiral>("TransitionOrderSpiral")
        .field("_spiralDirection", &TransitionOrderSpiral::_spiralDirection,
               {.help = "Sense of rotation of the walk: Clockwise, CounterClockwise or Random."})
        .field("_transitionStartCorner", &TransitionOrderSpiral::_transitionStartCorner,
               {.help = "Corner where the walk starts: TopLeft, TopRight, BottomLeft, BottomRight "
                        "or Random."});
}

}  // namespace beatpad
