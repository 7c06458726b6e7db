/*
 * Declares the function that adds the animation component to a registry.
 */
#pragma once

namespace beatpad {

class ComponentRegistry;

// AnimationController.
void registerAnimationComponents(ComponentRegistry& registry);

}  // namespace beatpad
