#pragma once

namespace beatpad {

class ComponentRegistry;

// The controller, the grid set-up and the block, with
// their settings for scene data.
void registerTransitionComponents(ComponentRegistry& registry);

}  // namespace beatpad
