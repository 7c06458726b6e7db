/*
 * Holds the component types that scene data can name, with their fields and handlers, and checks
 * field values against their limits. Registration goes through insert, addField and addHandler,
 * which throw on a duplicate before they change anything. Look-ups answer null for what is not
 * registered. Entries are held by pointer, so references to them outlast the growth of the list.
 */
#include "platform/scene_data/component_registry.h"

#include <cstdio>
#include <stdexcept>

namespace beatpad {
namespace {

// Six significant digits hide the rounding of a float bound: 0.1f widened to double prints as 0.1.
std::string shortNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

void FieldBinding::checkValue(const nlohmann::json& value, SceneReadContext& context) const {
    if (refuseOutsideRange && value.is_number()) {
        // Compared as floats: a bound such as 0.1f is a little above the 0.1
        // that scene data writes for it.
        const auto number = static_cast<float>(value.get<double>());
        if ((info.minimum && number < static_cast<float>(*info.minimum)) ||
            (info.maximum && number > static_cast<float>(*info.maximum))) {
            // Both bounds are inclusive: with 0 to 1, the value 1 passes and 1.5 fails with "out
            // of range (0 to 1)". A bound not given reads "any".
            context.fail("out of range (" +
                         (info.minimum ? shortNumber(*info.minimum) : std::string("any")) + " to " +
                         (info.maximum ? shortNumber(*info.maximum) : std::string("any")) + ")");
        }
    }
    if (check != nullptr) {
        check(value, context);
    }
}

const FieldBinding* RegisteredType::field(std::string_view fieldName) const {
    for (const auto& binding : fields) {
        if (binding->info.name == fieldName) {
            return binding.get();
        }
    }
    return nullptr;
}

// The pointer was cast from a method of the registered type, so it may be called only on a
// component of that type.
void (Component::*RegisteredType::handler(std::string_view handlerName) const)() {
    auto it = handlers.find(handlerName);
    return it != handlers.end() ? it->second : nullptr;
}

void RegisteredType::addField(std::unique_ptr<FieldBinding> binding) {
    // The binding's name must be filled in before this call, as it is the key for the duplicate
    // test and for field().
    if (field(binding->info.name) != nullptr) {
        throw std::logic_error("field '" + binding->info.name + "' of component type '" + name +
                               "' registered twice");
    }
    fields.push_back(std::move(binding));
}

void RegisteredType::addHandler(std::string handlerName, void (Component::*method)()) {
    if (handlers.contains(handlerName)) {
        throw std::logic_error("handler '" + handlerName + "' of component type '" + name +
                               "' registered twice");
    }
    handlers.emplace(std::move(handlerName), method);
}

const RegisteredType* ComponentRegistry::find(std::string_view name) const {
    for (const auto& entry : types_) {
        if (entry->name == name) {
            return entry.get();
        }
    }
    return nullptr;
}

const RegisteredType* ComponentRegistry::find(const ComponentType& type) const {
    for (const auto& entry : types_) {
        // Compares what info points to, not the addresses, so two ComponentType objects for the
        // same type match.
        if (*entry->type->info == *type.info) {
            return entry.get();
        }
    }
    return nullptr;
}

RegisteredType& ComponentRegistry::insert(std::string name, std::function<Component*()> create,
                                          const ComponentType& type) {
    if (find(name) != nullptr) {
        throw std::logic_error("component type '" + name + "' registered twice");
    }
    // One type under two names would leave the look-up by type with two possible answers, so it is
    // refused like a repeated name.
    if (const RegisteredType* other = find(type)) {
        throw std::logic_error("component type '" + name + "' is already registered as '" +
                               other->name + "'");
    }
    auto entry = std::make_unique<RegisteredType>();
    entry->name = std::move(name);
    entry->create = std::move(create);
    // Only the address is stored: the ComponentType must live as long as the registry uses this
    // entry.
    entry->type = &type;
    types_.push_back(std::move(entry));
    return *types_.back();
}

}  // namespace beatpad
