#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace beatpad {

class ComponentRegistry;

// A design is what the studio edits, as the page holds it:
//   {"transitioner": {FIELD: VALUE, ...},        the Transitioner's settings
//    "block": {FIELD: VALUE, ...},               the block template's TransitionBlock
//    "order": {"type": COMPONENT, "fields": {FIELD: VALUE, ...}},
//    "camera": {FIELD: VALUE, ...}}              the scene's camera, optional
// with every value as scene data writes it. In a scene the design is one
// object holding the Transitioner and two templates it names, and the fields
// of the first camera of the scene's objects.
inline constexpr std::string_view kDesignBlockTemplate = "Transition Block";
inline constexpr std::string_view kDesignOrderTemplate = "Transition Order";
inline constexpr std::string_view kDefaultBlockSprite = "sprites/block.png";

// A design or a file the studio cannot take, with the place it is about:
// "transitioner/_transitionTime", "order", "import" or "" for the whole.
class DesignError : public std::runtime_error {
  public:
    DesignError(std::string place, const std::string& message)
        : std::runtime_error(message), place_(std::move(place)) {}
    const std::string& place() const { return place_; }

  private:
    std::string place_;
};

// The scene data of the design alone:
//   {"objects": [the Transitioner's object], "templates": [block, order]}.
// Throws DesignError for a design that lacks a part or names no order.
nlohmann::json designSceneData(const nlohmann::json& design);

// The backdrop scene with the design in place of its Transitioner (where that
// object stood, otherwise last) and of the templates of the same names, and
// its camera's fields set to the design's. Throws DesignError (place
// "camera") for camera settings and a scene without a camera.
nlohmann::json sceneWithDesign(const nlohmann::json& backdrop, const nlohmann::json& design);

// Refuses, naming the field, a value outside the range that the registry or
// the order catalogue gives it, and an order the catalogue does not have.
// Values of the wrong type are left to the scene reader, which names them.
// A camera that is not the main one is refused too: the grid is laid out for
// the main camera.
void checkDesignRanges(const nlohmann::json& design, const ComponentRegistry& registry);

// The fields of the first camera among the scene's objects; null when it has
// none.
nlohmann::json sceneCamera(const nlohmann::json& scene);

struct ImportedDesign {
    nlohmann::json design;
    nlohmann::json backdrop;
};

// The design of a scene file's Transitioner, its block template and its
// order template; the scene itself becomes the backdrop. Throws DesignError
// (place "import") for text that is not a scene, a scene without a
// Transitioner, or templates that are missing or of the wrong kind.
ImportedDesign designOfScene(std::string_view text);

}  // namespace beatpad
