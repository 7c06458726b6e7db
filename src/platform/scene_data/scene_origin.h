#pragma once

#include <string>
#include <string_view>

#include "platform/scene_data/scene_data_error.h"
#include "platform/scene_data/scene_description.h"

namespace beatpad {

// " (instanced at file:pointer, instanced at ...)" for what an instance
// brought; empty for the scene's own file.
std::string instancedNote(const SceneOrigin& origin);

// error, raised for a description of the given origin, located in the file
// that description was written in, with what led there: the value or
// component it overrides ("file:pointer"), and the instances.
SceneDataError locatedInOrigin(const SceneDescription& scene, int origin,
                               const SceneDataError& error, std::string_view overrides = {});

// error at pointer of a description of the given origin, located as above.
SceneDataError errorInOrigin(const SceneDescription& scene, int origin, std::string pointer,
                             std::string message);

}  // namespace beatpad
