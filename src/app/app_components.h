/*
 * Declares the app layer's one registration call, for which a forward-declared registry is enough.
 */
#pragma once

namespace beatpad {

class ComponentRegistry;

void registerAppComponents(ComponentRegistry& registry);

}  // namespace beatpad
