#pragma once

#include "platform/scene_data/component_registry.h"

namespace beatpad {

// Camera, SpriteRenderer and AudioSource.
void registerPlatformComponents(ComponentRegistry& registry);

}  // namespace beatpad
