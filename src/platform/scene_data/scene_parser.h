#pragma once

#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/scene_description.h"
#include "platform/scene_data/scene_read_context.h"

namespace beatpad {

// Fills scene from scene.document: the objects and templates with their
// names, flags, poses and hierarchy, each component's registered type and
// each field's binding. Field values are checked later, by reading them.
// Throws SceneDataError through context.
void parseSceneDescription(SceneDescription& scene, const ComponentRegistry& registry,
                           SceneReadContext& context);

}  // namespace beatpad
