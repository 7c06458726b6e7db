#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene_data/component_registry.h"

namespace beatpad {

// Levels of children below a top-level object that a scene may nest.
inline constexpr int kMaximumChildDepth = 32;
// Objects of one scene, those its instances bring included.
inline constexpr int kMaximumSceneObjects = 100000;
// Instances within instances, the scene's own file not counted.
inline constexpr int kMaximumInstanceDepth = 8;

// The file a description was written in and, for what an instance brought,
// the instances that led there: "scenes/room.json:/objects/0, instanced at
// ...". Origin 0 of a scene is its own file.
struct SceneOrigin {
    std::string file;
    std::string instancedAt;
};

struct FieldDescription {
    const FieldBinding* binding = nullptr;
    const nlohmann::json* value = nullptr;  // into one of SceneDescription's documents
    std::string pointer;
    int origin = 0;
    // For a value an instance overrides: "file:pointer" of the value (or the
    // component) it replaces.
    std::string overrides;
};

struct ComponentDescription {
    const RegisteredType* type = nullptr;
    bool enabled = true;
    std::vector<FieldDescription> fields;
    std::string pointer;
    int origin = 0;
};

struct ObjectDescription {
    std::string name;
    bool active = true;
    bool isTemplate = false;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler angles in degrees
    glm::vec3 scale{1.0f};
    std::string pointer;
    int origin = 0;
    bool removed = false;                   // left out by an instance's override
    std::optional<std::string> parentPath;  // a top-level object placed under another
    std::vector<int> children;              // indices into SceneDescription::objects
    std::vector<ComponentDescription> components;
};

// A scene file checked and resolved against the registry: every object (those
// its instances bring included), its hierarchy after "parent" placement, and
// each field with its value still as JSON. Field values point into the
// documents, so a description stays put.
struct SceneDescription {
    SceneDescription() = default;
    SceneDescription(const SceneDescription&) = delete;
    SceneDescription& operator=(const SceneDescription&) = delete;

    nlohmann::json document;
    std::deque<nlohmann::json> instancedDocuments;
    std::vector<SceneOrigin> origins;
    std::vector<ObjectDescription> objects;
    std::vector<int> sceneRoots;  // top-level scene objects, in order
    std::vector<int> templates;   // in order
};

}  // namespace beatpad
