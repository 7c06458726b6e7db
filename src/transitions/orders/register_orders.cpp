/*
 * Lets each catalogue entry register its own component type, so a new entry needs no change here.
 */
#include "transitions/orders/register_orders.h"

#include "transitions/orders/order_catalogue.h"

namespace beatpad {

void registerTransitionOrders(ComponentRegistry& registry) {
    for (const OrderKind& kind : orderCatalogue()) {
        kind.registerComponent(registry, kind);
    }
}

}  // namespace beatpad
