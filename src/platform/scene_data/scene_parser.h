#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/scene_description.h"
#include "platform/scene_data/scene_read_context.h"

namespace beatpad {

// What parsing needs besides the document: the scene's own file name, the
// text of the other scene files that its instances name, and whether to give
// up.
struct SceneFiles {
    std::string file;
    // The text of a file named relative to the assets folder; throws
    // SceneDataError with an empty pointer when it cannot be read.
    std::function<std::string(const std::string& file)> read;
    // Polled now and then during long work; true stops the parse with
    // SceneLoadInterrupted.
    std::function<bool()> interrupted;
};

// Fills scene from scene.document: the objects and templates with their
// names, flags, poses and hierarchy (instances expanded and their overrides
// applied), each component's registered type and each field's binding. Field
// values are checked later, by reading them. Throws SceneDataError through
// context, located in the file it concerns when that is not files.file.
void parseSceneDescription(SceneDescription& scene, const ComponentRegistry& registry,
                           SceneReadContext& context, const SceneFiles& files);

}  // namespace beatpad
