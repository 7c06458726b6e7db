#pragma once

namespace beatpad {

class ComponentRegistry;

// The reveal orders of the catalogue, with their option fields.
void registerTransitionOrders(ComponentRegistry& registry);

}  // namespace beatpad
