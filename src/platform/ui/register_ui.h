#pragma once

namespace beatpad {

class ComponentRegistry;

// Button, PointerBlocker and LogOnClick.
void registerUiComponents(ComponentRegistry& registry);

}  // namespace beatpad
