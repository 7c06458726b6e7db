/*
 * Reads, writes and runs the click bindings of buttons. Reading accepts two shapes, a built-in
 * action or a component with a handler, and writing gives back the shape that was read. Running
 * looks up the object, the type and the component afresh on each click; a failure comes back as
 * text, which is logged before the next binding gets its turn.
 */
#include "platform/ui/click_binding.h"

#include <array>

#include "platform/log.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/world.h"

namespace beatpad {
namespace {

struct ActionName {
    std::string_view name;
    ClickAction action;
};

// Serves both reading and writing. CallHandler has no entry, because it is expressed by its
// component and handler keys instead. The message for an unknown action lists these names by hand
// and has to change along with them.
constexpr std::array<ActionName, 4> kActionNames{{
    {"show object", ClickAction::ShowObject},
    {"hide object", ClickAction::HideObject},
    {"enable button", ClickAction::EnableButton},
    {"disable button", ClickAction::DisableButton},
}};

std::string_view actionName(ClickAction action) {
    for (const ActionName& a : kActionNames) {
        if (a.action == action) {
            return a.name;
        }
    }
    // Reached for CallHandler, which has no table entry; the codec does not ask for its name.
    return "call handler";
}

// The result refers into the JSON value, so it is valid only as long as that value is.
const std::string& readString(const nlohmann::json& j, std::string_view key, SceneReadContext& c) {
    SceneReadContext::Step step(c, key);
    if (!j.is_string()) {
        c.fail("expected a string");
    }
    return j.get_ref<const std::string&>();
}

// The component type and its handler exist, where the context knows the
// registered types; whether the object has such a component is found when the
// button is clicked, since code may add one after the scene has loaded.
void checkHandler(const ClickBinding& binding, SceneReadContext& c) {
    const ComponentRegistry* registry = c.registry();
    if (registry == nullptr) {
        return;
    }
    const RegisteredType* type = registry->find(binding.component);
    if (type == nullptr) {
        SceneReadContext::Step step(c, "component");
        c.fail("no component type '" + binding.component + "'");
    }
    if (type->handler(binding.handler) == nullptr) {
        SceneReadContext::Step step(c, "handler");
        c.fail(binding.component + " has no handler '" + binding.handler + "'");
    }
}

// Compares for the exact type, so a component of a derived class is no match. When the object has
// several of the type, the first in its list is taken.
Component* componentOfType(SceneObject& object, const ComponentType& type) {
    for (Component* c : object.components()) {
        if (*c->type().info == *type.info) {
            return c;
        }
    }
    return nullptr;
}

// Why the binding cannot run, or empty when it ran.
std::string run(World& world, const ComponentRegistry& registry, const ClickBinding& binding) {
    SceneObject* target = binding.object.get();
    if (target == nullptr) {
        return "its object is none or destroyed";
    }
    switch (binding.action) {
        case ClickAction::ShowObject:
        case ClickAction::HideObject:
            // One call serves both cases: the comparison is true for ShowObject and false for
            // HideObject.
            target->setActive(binding.action == ClickAction::ShowObject);
            return {};
        case ClickAction::EnableButton:
        case ClickAction::DisableButton: {
            Button* button = target->getComponent<Button>();
            if (button == nullptr) {
                return "'" + target->name() + "' has no button";
            }
            // Switches the component's enabled flag and leaves interactable alone, so a button
            // with interactable off still does not react after being enabled.
            button->setEnabled(binding.action == ClickAction::EnableButton);
            return {};
        }
        case ClickAction::CallHandler:
            break;
    }
    const RegisteredType* type = registry.find(binding.component);
    if (type == nullptr) {
        return "no component type '" + binding.component + "'";
    }
    void (Component::*handler)() = type->handler(binding.handler);
    if (handler == nullptr) {
        return binding.component + " has no handler '" + binding.handler + "'";
    }
    Component* component = componentOfType(*target, *type->type);
    if (component == nullptr) {
        return "'" + target->name() + "' has no " + binding.component;
    }
    // An exception derived from std::exception is logged inside invokeHandler and does not come
    // back, so such a binding still counts as run.
    world.invokeHandler(*component, handler);
    return {};
}

}  // namespace

void runClickBindings(World& world, const ComponentRegistry& registry,
                      const std::vector<ClickBinding>& bindings, std::string_view buttonName) {
    // The index goes into the message and counts from 0, so the second binding is reported as 1.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        std::string problem = run(world, registry, bindings[i]);
        if (!problem.empty()) {
            log::error("button '" + std::string(buttonName) + "': click binding " +
                       std::to_string(i) + " not run: " + problem);
        }
    }
}

void FieldCodec<ClickBinding>::read(ClickBinding& v, const nlohmann::json& j, SceneReadContext& c) {
    if (!j.is_object()) {
        c.fail("expected an object");
    }
    // Unknown keys are looked for first, so a misspelt "handlr" is reported under its own name and
    // not as a missing handler.
    for (const auto& [key, value] : j.items()) {
        if (key != "action" && key != "object" && key != "component" && key != "handler") {
            SceneReadContext::Step step(c, key);
            c.fail("unknown key '" + key + "'");
        }
    }
    // Filled as a local and moved into v at the very end, so a failed read leaves v as it was.
    ClickBinding binding;
    if (auto it = j.find("action"); it != j.end()) {
        const std::string& name = readString(*it, "action", c);
        bool known = false;
        for (const ActionName& a : kActionNames) {
            if (a.name == name) {
                binding.action = a.action;
                known = true;
            }
        }
        if (!known) {
            SceneReadContext::Step step(c, "action");
            c.fail("'" + name +
                   "' is not an action (show object, hide object, enable button, disable "
                   "button)");
        }
        // The two shapes exclude each other; mixing them would leave open which one a click should
        // run.
        if (j.contains("component") || j.contains("handler")) {
            c.fail("an action binding takes no component or handler");
        }
    } else {
        if (!j.contains("component") || !j.contains("handler")) {
            c.fail("expected an action, or a component and a handler");
        }
        binding.component = readString(j["component"], "component", c);
        binding.handler = readString(j["handler"], "handler", c);
        // Checked while loading, so a wrong type or handler name shows up with the scene and not
        // at the first click.
        checkHandler(binding, c);
    }
    auto object = j.find("object");
    if (object == j.end()) {
        // The iterator is used below without another check, so this relies on fail not returning.
        c.fail("missing key 'object'");
    }
    const std::string& path = readString(*object, "object", c);
    SceneReadContext::Step step(c, "object");
    binding.object = c.object(path);
    v = std::move(binding);
}

nlohmann::json FieldCodec<ClickBinding>::write(const ClickBinding& v) {
    nlohmann::json j = nlohmann::json::object();
    // Writes either the pair or the action, since read rejects a binding that has both.
    if (v.action == ClickAction::CallHandler) {
        j["component"] = v.component;
        j["handler"] = v.handler;
    } else {
        j["action"] = std::string(actionName(v.action));
    }
    j["object"] = FieldCodec<ObjectRef>::write(v.object);
    return j;
}

}  // namespace beatpad
