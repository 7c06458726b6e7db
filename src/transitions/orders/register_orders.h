#pragma once

namespace beatpad {

class ComponentRegistry;

// The reveal orders of this folder, with their option fields. All-at-once is
// registered with the rest of the transition engine.
void registerTransitionOrders(ComponentRegistry& registry);

}  // namespace beatpad
