#pragma once

namespace beatpad {

class ComponentRegistry;

// Every component type scene files may name, from each folder's registration.
void registerAllComponents(ComponentRegistry& registry);

}  // namespace beatpad
