#include "scene_transitioners.h"

#include <algorithm>

namespace beatpad {
namespace {

bool isTransitioner(const nlohmann::json& component) {
    return component.at("type") == "Transitioner";
}

// An entry that instances another file's objects has no name of its own;
// what it brings is that file's, and a Transitioner there is not this scene's
// to choose.
bool isInstance(const nlohmann::json& object) {
    return object.contains("instance");
}

// Calls visit(object, path) for every scene object written in the scene,
// nested children after their parent, as the scene makes them.
template <class Json, class Visit>
void walk(Json& object, const std::string& path, const Visit& visit) {
    visit(object, path);
    if (const auto children = object.find("children"); children != object.end()) {
        for (Json& child : *children) {
            if (isInstance(child)) {
                continue;
            }
            walk(child, path + "/" + child.at("name").template get<std::string>(), visit);
        }
    }
}

template <class Json, class Visit>
void forEachObject(Json& scene, const Visit& visit) {
    if (const auto objects = scene.find("objects"); objects != scene.end()) {
        for (Json& object : *objects) {
            if (isInstance(object)) {
                continue;
            }
            std::string path = object.at("name").template get<std::string>();
            if (const auto parent = object.find("parent"); parent != object.end()) {
                path = parent->template get<std::string>() + "/" + path;
            }
            walk(object, path, visit);
        }
    }
}

bool holdsTransitioner(const nlohmann::json& object) {
    const auto components = object.find("components");
    return components != object.end() &&
           std::any_of(components->begin(), components->end(), isTransitioner);
}

}  // namespace

std::vector<std::string> transitionerPaths(const nlohmann::json& scene) {
    std::vector<std::string> paths;
    forEachObject(scene, [&](const nlohmann::json& object, const std::string& path) {
        if (holdsTransitioner(object)) {
            paths.push_back(path);
        }
    });
    return paths;
}

void keepOnlyTransitionerOf(nlohmann::json& scene, std::string_view path) {
    forEachObject(scene, [&](nlohmann::json& object, const std::string& objectPath) {
        if (objectPath != path && holdsTransitioner(object)) {
            nlohmann::json& components = object.at("components");
            components.erase(std::remove_if(components.begin(), components.end(), isTransitioner),
                             components.end());
        }
    });
}

}  // namespace beatpad
