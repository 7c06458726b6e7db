/*
 * Checks that cloning an object carries over each registered field of its component, for each
 * registered component type. For a type, the test attaches a fresh component, moves its fields off
 * their defaults with setToOtherThanDefault, clones the object and compares template and copy
 * through the fields' own JSON writers. candidates supplies values by type name, and
 * TemplateContext answers the references those values contain. A field left at its default would
 * prove nothing, since a copy that lost it would hold the same value.
 */
#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "main/beatpad/component_types.h"
#include "platform/null/any_assets.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/scene_read_context.h"
#include "platform/world.h"

namespace beatpad {
namespace {

using nlohmann::json;

// Every reference names the object "Target"; a component reference names the
// first component of its type anywhere in the world.
class TemplateContext : public SceneReadContext {
  public:
    TemplateContext(AssetStore& assets, World& world, ObjectRef target)
        : SceneReadContext(assets), world_(world), target_(target) {}

    ObjectRef object(std::string_view) override { return target_; }
    std::size_t objectsInTree(std::string_view) override { return 1; }
    const Component* component(std::string_view, bool (*matches)(const Component&),
                               std::string_view) override {
        // The first match is kept while the walk goes on to the end; with no match the result is
        // null.
        const Component* found = nullptr;
        world_.forEachObject([&](SceneObject& o) {
            for (const Component* c : o.components()) {
                if (found == nullptr && matches(*c)) {
                    found = c;
                }
            }
        });
        return found;
    }

  private:
    World& world_;
    ObjectRef target_;
};

// Values of the field's type that are likely to differ from its default.
std::vector<json> candidates(std::string_view type, const json& defaultValue) {
    constexpr std::string_view kList = "list of ";
    if (type.starts_with(kList)) {
        // The empty list comes first, for a default that has elements. The element type is
        // whatever follows the prefix, with a null default passed down, so "list of string" gives
        // [], ["x"] and ["Front"].
        std::vector<json> lists{json::array()};
        for (const json& element : candidates(type.substr(kList.size()), json())) {
            lists.push_back(json::array({element}));
        }
        return lists;
    }
    if (type.starts_with("component ")) {
        return {"Target"};
    }
    if (type == "integer") {
        const auto d = defaultValue.get<std::int64_t>();
        return {d + 1, d - 1, 0, 1};
    }
    if (type == "number") {
        // Several values are offered because a field may refuse some: with a default of 1 and a
        // range of 0 to 1, 1.5 would be refused and 0.75 taken.
        const auto d = defaultValue.get<double>();
        return {d + 0.5, d - 0.25, 0.5, 0.0};
    }
    if (type == "boolean") {
        return {defaultValue.is_boolean() ? !defaultValue.get<bool>() : true};
    }
    if (type == "string") {
        return {defaultValue.is_string() ? defaultValue.get<std::string>() + "x" : "x", "Front"};
    }
    if (type == "enumeration") {
        return {0, 1, 2, 3};
    }
    // The outer braces list the candidates for a type, and the braces within build JSON, where
    // pairs that all begin with a string become an object and other lists become arrays.
    const std::map<std::string_view, std::vector<json>> fixed = {
        {"colour", {{0.25, 0.5, 0.75, 0.5}}},
        {"vector2", {{0.25, 0.5}}},
        {"vector3", {{0.25, 0.5, 0.75}}},
        {"curve", {{{0.0, 0.25}, {1.0, 0.75}}}},
        {"key", {"space", "t"}},
        {"object", {"Target"}},
        {"sprite", {"sprites/probe.png"}},
        {"audio clip", {"sounds/probe.wav"}},
        {"click binding", {{{"action", "show object"}, {"object", "Target"}}}},
        {"animation state", {{{"name", "probe"}, {"frames", {"sprites/probe.png"}}, {"fps", 7}}}},
        {"trigger map", {{{"Probe", "probe"}}}},
    };
    // An unlisted type gives no candidates, so the test fails for that field and names its type
    // until a value is added here.
    const auto it = fixed.find(type);
    return it != fixed.end() ? it->second : std::vector<json>{};
}

// Sets the field to a value other than its default; false when none of the
// candidates is one.
bool setToOtherThanDefault(const FieldBinding& field, Component& component,
                           SceneReadContext& context) {
    const json defaultValue = field.write(component);
    for (const json& value : candidates(field.info.typeName, defaultValue)) {
        try {
            field.read(component, value, context);
        } catch (const std::exception&) {
            continue;
        }
        // A value read without an error may still come out as the default, so only a changed
        // written form counts.
        if (field.write(component) != defaultValue) {
            return true;
        }
    }
    return false;
}

TEST(ComponentClone, CarriesEveryRegisteredFieldOfItsTemplate) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    WorldSettings settings;
    settings.sortingLayers = {"Default", "Front"};
    World world(settings);
    AnyAssets assets;
    TemplateContext context(assets, world, world.createObject("Target"));
    // Nothing under an inactive object runs a handler: only the copy acts.
    SceneObject& templates = *world.createObject("Templates");
    templates.setActive(false);

    for (const auto& type : registry.types()) {
        SCOPED_TRACE(type->name);
        SceneObject& original = *world.createObject(type->name, &templates.transform());
        Component& component = world.attach(original, type->create(), *type->type);
        for (const auto& field : type->fields) {
            EXPECT_TRUE(setToOtherThanDefault(*field, component, context))
                << "no value other than the default for " << field->info.name << " ("
                << field->info.typeName << ")";
        }
        SceneObject& copy = *world.clone(original, {}, &templates.transform());
        // A wrong count ends the whole test, not just this type, and guards the index below.
        ASSERT_EQ(copy.components().size(), 1u);
        for (const auto& field : type->fields) {
            EXPECT_EQ(field->write(*copy.components()[0]), field->write(component))
                << field->info.name;
        }
    }
}

}  // namespace
}  // namespace beatpad
