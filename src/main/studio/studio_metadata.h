#pragma once

#include <nlohmann/json.hpp>

namespace beatpad {

class ComponentRegistry;

// What the studio page builds its controls from: for each component type a
// design touches (the Transitioner, the block template's TransitionBlock, the
// stage's Camera), every registered field with its type, default, range, help
// and heading; and every reveal order of the catalogue with its options, the
// values an enumerated option names and the default of each.
//   {"components": {"Transitioner": [{"name", "type", "default", "minimum",
//                    "maximum", "help", "heading"}, ...], ...},
//    "orders": [{"name", "component", "options": [{"field", "help", "minimum",
//                "default", "values": ["TopLeft", ...]}]}]}
nlohmann::json studioMetadata(const ComponentRegistry& registry);

}  // namespace beatpad
