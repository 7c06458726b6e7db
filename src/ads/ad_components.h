/*
 * Declares the advertising components' registration; a forward declaration of the registry is
 * enough.
 */
#pragma once

namespace beatpad {

class ComponentRegistry;

void registerAdComponents(ComponentRegistry& registry);

}  // namespace beatpad
