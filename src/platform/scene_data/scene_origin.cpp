/*
 * Turns an error that knows only its JSON pointer into one that also names its file and what led
 * there.
 */
#include "platform/scene_data/scene_origin.h"

namespace beatpad {

std::string instancedNote(const SceneOrigin& origin) {
    return origin.instancedAt.empty() ? std::string()
                                      : " (instanced at " + origin.instancedAt + ")";
}

SceneDataError locatedInOrigin(const SceneDescription& scene, int origin,
                               const SceneDataError& error, std::string_view overrides) {
    // An error passing out through several nested instances keeps its innermost location.
    if (error.located()) {
        return error;
    }
    const SceneOrigin& from = scene.origins.at(static_cast<std::size_t>(origin));
    // The override comes first, then the instances: " (overrides b.json:/objects/0) (instanced at
    // a.json:/objects/2)".
    std::string note =
        overrides.empty() ? std::string() : " (overrides " + std::string(overrides) + ")";
    return error.locatedIn(from.file, note + instancedNote(from));
}

SceneDataError errorInOrigin(const SceneDescription& scene, int origin, std::string pointer,
                             std::string message) {
    return locatedInOrigin(scene, origin, SceneDataError(std::move(pointer), std::move(message)));
}

}  // namespace beatpad
