#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace beatpad {

// The name paths of the scene objects (templates aside) of a scene document
// that hold a Transitioner, in the order the scene makes them. The document
// has been checked as a scene.
std::vector<std::string> transitionerPaths(const nlohmann::json& scene);

// Takes the Transitioner off every scene object but the one at path: the
// app keeps the first Transitioner it makes and destroys the others.
void keepOnlyTransitionerOf(nlohmann::json& scene, std::string_view path);

}  // namespace beatpad
