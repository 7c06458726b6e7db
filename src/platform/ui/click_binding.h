#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object_ref.h"
#include "platform/scene_data/field_codec.h"

namespace beatpad {

class ComponentRegistry;
class World;

enum class ClickAction : std::int32_t {
    CallHandler,
    ShowObject,
    HideObject,
    EnableButton,
    DisableButton,
};

// One thing a button does when clicked: call a public handler without
// arguments of a component on an object, or one of the built-in actions on an
// object.
struct ClickBinding {
    ClickAction action = ClickAction::CallHandler;
    ObjectRef object;
    std::string component;  // registered type name, for CallHandler
    std::string handler;
};

// Runs the bindings in order. A binding that cannot run logs an error naming
// the button and the binding; the others still run.
void runClickBindings(World& world, const ComponentRegistry& registry,
                      const std::vector<ClickBinding>& bindings, std::string_view buttonName);

// {"object": "GameManager", "component": "GameSystem", "handler": "SoundMute"}
// or {"action": "show object", "object": "Settings Panel"}; the actions are
// "show object", "hide object", "enable button" and "disable button".
template <>
struct FieldCodec<ClickBinding> {
    static void read(ClickBinding& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const ClickBinding& v);
    static std::string_view typeName() { return "click binding"; }
};

}  // namespace beatpad
