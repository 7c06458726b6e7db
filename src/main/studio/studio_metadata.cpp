/*
 * Turns the component registry and the order catalogue into the one JSON object from which the
 * page builds its controls. The registry supplies a list of fields for each designed component
 * type, and the catalogue supplies the orders with their options. Nothing is kept between calls,
 * so each call describes the registry it is given.
 */
#include "main/studio/studio_metadata.h"

#include <array>
#include <string>

#include "platform/scene_data/component_registry.h"
#include "transitions/orders/order_catalogue.h"

namespace beatpad {
namespace {

constexpr std::array kDesignedTypes{"Transitioner", "TransitionBlock", "Camera"};
// Enumerated options number their values from 0; none has this many.
constexpr std::int32_t kEnumValueLimit = 64;

// The registry holds a default as JSON text, so it is parsed here and reaches the page as a real
// number, boolean or array. Bounds and heading are left out when unset, so an absent key means
// there is none.
nlohmann::json fieldJson(const FieldInfo& info) {
    nlohmann::json field = {{"name", info.name},
                            {"type", info.typeName},
                            {"default", nlohmann::json::parse(info.defaultValue)},
                            {"help", info.help}};
    if (info.minimum) {
        field["minimum"] = *info.minimum;
    }
    if (info.maximum) {
        field["maximum"] = *info.maximum;
    }
    if (!info.heading.empty()) {
        field["heading"] = info.heading;
    }
    return field;
}

// Value names are collected from 0 upwards until the option has no name for a number. An option
// with no name for 0 is therefore a plain number.
nlohmann::json optionJson(const OrderOption& option, std::int32_t defaultValue) {
    nlohmann::json values = nlohmann::json::array();
    for (std::int32_t value = 0; value < kEnumValueLimit; ++value) {
        const std::string_view name = option.nameOf(value);
        if (name.empty()) {
            break;
        }
        values.push_back(std::string(name));
    }
    nlohmann::json json = {{"field", std::string(option.field)},
                           {"help", std::string(option.help)},
                           {"values", values}};
    // The default takes the same form as the choices: a number for a plain option, a name for an
    // enumerated one.
    if (values.empty()) {
        json["default"] = defaultValue;
    } else {
        json["default"] = std::string(option.nameOf(defaultValue));
    }
    if (option.minimum) {
        json["minimum"] = *option.minimum;
    }
    return json;
}

}  // namespace

nlohmann::json studioMetadata(const ComponentRegistry& registry) {
    nlohmann::json components = nlohmann::json::object();
    for (const char* name : kDesignedTypes) {
        nlohmann::json fields = nlohmann::json::array();
        // A type that isn't registered still gets its key, with an empty list.
        if (const RegisteredType* type = registry.find(name)) {
            for (const auto& field : type->fields) {
                fields.push_back(fieldJson(field->info));
            }
        }
        components[name] = fields;
    }
    nlohmann::json orders = nlohmann::json::array();
    for (const OrderKind& kind : orderCatalogue()) {
        const OrderOptionValues defaults = kind.defaults();
        nlohmann::json options = nlohmann::json::array();
        // Defaults pair with options by position, so both must keep the same order.
        for (std::size_t i = 0; i < kind.options.size(); ++i) {
            options.push_back(optionJson(kind.options[i], defaults.at(i)));
        }
        orders.push_back({{"name", std::string(kind.name)},
                          {"component", std::string(kind.componentName)},
                          {"options", options}});
    }
    return {{"components", components}, {"orders", orders}};
}

}  // namespace beatpad
