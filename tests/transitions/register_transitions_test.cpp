/*
 * Checks what registerTransitionComponents puts into a ComponentRegistry and how the registered
 * fields read scene data. Each test builds a new registry, looks a type up by name, and then
 * either inspects its metadata or reads JSON values through its fields into a live component.
 * Values outside a field's range must raise SceneDataError, whose message is compared with the
 * expected text.
 */
#include "transitions/register_transitions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scene_data/component_registry.h"
#include "transition_test_scene.h"
#include "transitions/transition_setup.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

ComponentRegistry transitionRegistry() {
    ComponentRegistry registry;
    registerTransitionComponents(registry);
    return registry;
}

// Resolves every sprite and clip name to null. That is enough here because the values read are
// numbers and curves, yet a SceneReadContext still needs a store to be built.
struct NoAssets : AssetStore {
    SpriteRef sprite(std::string_view) override { return nullptr; }
    AudioClipRef clip(std::string_view) override { return nullptr; }
};

TEST(RegisterTransitions, ControllerSettingsCarryTheirEditorMetadata) {
    const ComponentRegistry registry = transitionRegistry();
    const RegisteredType* type = registry.find("Transitioner");
    ASSERT_NE(type, nullptr);
    struct Expected {
        const char* name;
        const char* defaultValue;
        std::optional<double> minimum;
        std::optional<double> maximum;
        const char* heading;
    };
    // The table is compared by index, so it also fixes the order of the fields. The 0.1f limits
    // must stay float literals: widened to double, 0.1f is about 0.1000000015, which does not
    // equal the double 0.1.
    const std::vector<Expected> expected = {
        {"_widthOfTransitionInBlocks", "9", 1.0, 60.0, ""},
        {"_automaticallyTransitionIn", "true", {}, {}, ""},
        {"dontDestroyOnLoad", "true", {}, {}, ""},
        {"_transitionCamera", "null", {}, {}, ""},
        {"_transitionBlockPrefab", "null", {}, {}, "Transition Block Settings"},
        {"_transitionBlockSprite", "null", {}, {}, ""},
        {"_transitionBlockColor", R"({"a":1.0,"b":1.0,"g":1.0,"r":1.0})", {}, {}, ""},
        {"_transitionBlockAnimationTime", "1.0", 0.1f, 5.0, ""},
        {"_transitionOrderPrefab", "null", {}, {}, "Transition Order Settings"},
        {"_transitionTime", "1.0", 0.1f, 5.0, ""},
        {"_skipEveryXBlockUpdates", "1", 1.0, 15.0, "Performance"},
    };
    // This has to be an ASSERT, because the loop below indexes type->fields up to expected.size()
    // and would run past the end of a shorter list.
    ASSERT_EQ(type->fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const FieldInfo& info = type->fields[i]->info;
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.name, expected[i].name);
        EXPECT_EQ(info.defaultValue, expected[i].defaultValue);
        EXPECT_EQ(info.minimum, expected[i].minimum);
        EXPECT_EQ(info.maximum, expected[i].maximum);
        EXPECT_EQ(info.heading, expected[i].heading);
        EXPECT_FALSE(info.help.empty());
    }
    EXPECT_EQ(type->field("_transitionTime")->info.help,
              "The time it takes to place all of the transition blocks down in this transition.");
    // Handlers are found by their text name, so renaming one at registration makes the lookup fail
    // here and not at compile time.
    EXPECT_NE(type->handler("TransitionOutWithoutChangingScene"), nullptr);
    EXPECT_NE(type->handler("TransitionInWithoutChangingScene"), nullptr);
    EXPECT_NE(type->handler("FinishTransition"), nullptr);
}

TEST(RegisterTransitions, SceneDataSetsFieldsByTheirCodeNames) {
    World world;
    const ComponentRegistry registry = transitionRegistry();
    NoAssets assets;
    SceneReadContext context(assets);

    auto& controller = world.createObject("T")->addComponent<Transitioner>();
    const RegisteredType& controllerType = *registry.find("Transitioner");
    controllerType.field("_transitionTime")->read(controller, 2.5, context);
    controllerType.field("_widthOfTransitionInBlocks")->read(controller, 13, context);
    EXPECT_EQ(controller._transitionTime, 2.5f);
    EXPECT_EQ(controller._widthOfTransitionInBlocks, 13);

    auto& block = world.createObject("B")->addComponent<TransitionBlock>();
    registry.find("TransitionBlock")
        ->field("_alphaOverTime")
        ->read(block, nlohmann::json::parse("[[0, 0], [1, 1, 2, 0]]"), context);
    // Keys of two and of four numbers may be mixed in one curve. The third number of [1, 1, 2, 0]
    // comes back as the in tangent of key 1.
    ASSERT_EQ(block._alphaOverTime.keyCount(), 2u);
    EXPECT_EQ(block._alphaOverTime.key(1).inTangent, 2.0f);
}

// A time of 1e9 s would keep the screen covered for ever: scene data is held
// to the range the settings editor offers, its ends included.
TEST(RegisterTransitions, SceneDataOutsideAFieldsRangeIsRefused) {
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* refused;  // the message, or empty when taken
    };
    // Both ends of a range are accepted and the first whole number beyond is refused, as with 15
    // and 16. The double 0.1 lies slightly below the float limit 0.1f, yet it must be taken, so a
    // plain comparison in double would break that case.
    const Case cases[] = {
        {"_transitionTime", 1e9, "out of range (0.1 to 5)"},
        {"_transitionTime", 0.05, "out of range (0.1 to 5)"},
        {"_transitionTime", 0.1, ""},
        {"_transitionTime", 5, ""},
        {"_transitionBlockAnimationTime", 1e9, "out of range (0.1 to 5)"},
        {"_transitionBlockAnimationTime", 0.1, ""},
        {"_skipEveryXBlockUpdates", 16, "out of range (1 to 15)"},
        {"_skipEveryXBlockUpdates", 0, "out of range (1 to 15)"},
        {"_skipEveryXBlockUpdates", 15, ""},
        {"_widthOfTransitionInBlocks", 61, "out of range (1 to 60)"},
        {"_widthOfTransitionInBlocks", 60, ""},
    };
    World world;
    const ComponentRegistry registry = transitionRegistry();
    NoAssets assets;
    SceneReadContext context(assets);
    auto& controller = world.createObject("T")->addComponent<Transitioner>();
    const RegisteredType& type = *registry.find("Transitioner");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value.dump());
        // Stays empty when read() does not throw, which is how an accepted value matches the empty
        // text in the table.
        std::string refused;
        try {
            type.field(c.field)->read(controller, c.value, context);
        } catch (const SceneDataError& e) {
            refused = e.message();
        }
        EXPECT_EQ(refused, c.refused);
    }
}

// The whole list is compared, order included, so registering a further field fails this test.
// TransitionBlock has other members, such as _animationTime and _useScale, that must not show up
// here.
TEST(RegisterTransitions, BlockOffersOnlyItsCurves) {
    const ComponentRegistry registry = transitionRegistry();
    std::vector<std::string> names;
    for (const auto& field : registry.find("TransitionBlock")->fields) {
        names.push_back(field->info.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"_xScaleOverTime", "_yScaleOverTime",
                                               "_xPositionOverTime", "_yPositionOverTime",
                                               "_rotationOverTime", "_alphaOverTime"}));
}

TEST(RegisterTransitions, SetupCanBeCreatedByName) {
    const ComponentRegistry registry = transitionRegistry();
    const RegisteredType* type = registry.find("TransitionSetup");
    ASSERT_NE(type, nullptr);
    // The unique_ptr owns the new component and destroys it at the end of the test; no scene
    // object or world is involved.
    std::unique_ptr<Component> made(type->create());
    EXPECT_NE(made, nullptr);
}

}  // namespace
}  // namespace beatpad
