#pragma once

namespace beatpad {

class ComponentRegistry;

// The controller, the grid set-up, the block and the all-at-once order, with
// their settings for scene data.
void registerTransitionComponents(ComponentRegistry& registry);

}  // namespace beatpad
