#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene_data/component_registry.h"

namespace beatpad {

// Levels of children below a top-level object that a scene may nest.
inline constexpr int kMaximumChildDepth = 32;

struct FieldDescription {
    const FieldBinding* binding = nullptr;
    const nlohmann::json* value = nullptr;  // into SceneDescription::document
    std::string pointer;
};

struct ComponentDescription {
    const RegisteredType* type = nullptr;
    bool enabled = true;
    std::vector<FieldDescription> fields;
};

struct ObjectDescription {
    std::string name;
    bool active = true;
    bool isTemplate = false;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler angles in degrees
    glm::vec3 scale{1.0f};
    std::string pointer;
    std::optional<std::string> parentPath;  // a top-level object placed under another
    std::vector<int> children;              // indices into SceneDescription::objects
    std::vector<ComponentDescription> components;
};

// A scene file checked and resolved against the registry: every object, its
// hierarchy after "parent" placement, and each field with its value still as
// JSON. Field values point into the document, so a description stays put.
struct SceneDescription {
    SceneDescription() = default;
    SceneDescription(const SceneDescription&) = delete;
    SceneDescription& operator=(const SceneDescription&) = delete;

    nlohmann::json document;
    std::vector<ObjectDescription> objects;
    std::vector<int> sceneRoots;  // top-level scene objects, in order
    std::vector<int> templates;   // in order
};

}  // namespace beatpad
