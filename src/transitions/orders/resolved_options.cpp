/*
 * Finds the kind of the world's active order by trying each catalogue entry in turn, then
 * describes the values its component holds.
 */
#include "transitions/orders/resolved_options.h"

#include <typeinfo>

#include "platform/world.h"
#include "transitions/orders/order_catalogue.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

std::string resolvedOrderOptions(World& world) {
    const auto* order = world.findActiveComponent<TransitionOrderBase>();
    if (order == nullptr) {
        return "";
    }
    for (const OrderKind& kind : orderCatalogue()) {
        // A std::bad_cast only means that the component belongs to another kind, so the search
        // goes on.
        try {
            return describeOptions(kind, kind.valuesOf(*order));
        } catch (const std::bad_cast&) {
        }
    }
    return "";
}

}  // namespace beatpad
