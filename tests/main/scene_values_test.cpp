// Values that a scene names or sets with no meaning in the project are refused
// when the scene loads, with the file and the JSON pointer, like every other
// scene error; the values just inside the bounds load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "main/beatpad/component_types.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/json_scene_source.h"
#include "support/captured_log.h"
#include "support/fake_asset_store.h"

namespace beatpad {
namespace {

// One row is one component on one object. The fields text is pasted into the scene as it stands,
// so it has to be a whole JSON object, and its first key has to be the field under test, as the
// expected pointer is cut from it.
struct SceneValue {
    const char* label;
    const char* type;
    const char* fields;
    const char* error;  // what the field's pointer is refused with; empty: it loads
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const SceneValue& value, std::ostream* out) {
    *out << value.label;
}

class SceneValues : public ::testing::TestWithParam<SceneValue> {};

// Each row goes through the whole load from text: the scene is built around the row's component,
// prepared, and its log compared as a whole. A second error or a stray warning therefore fails the
// row too.
TEST_P(SceneValues, AreCheckedWhenTheSceneLoads) {
    const SceneValue& value = GetParam();
    ComponentRegistry registry;
    registerAllComponents(registry);
    ProjectSettings settings;
    // The order matters, as the refusal of an unknown layer lists these names in brackets as they
    // stand here.
    settings.sortingLayers = {"Default", "Pads"};
    testing::FakeAssetStore assets;
    JsonSceneSource source(settings, {}, registry, assets);
    // The component under test is on the second object, hence /objects/1/components/0 in the
    // expected pointer. The first object, Shown, is there for the click bindings to name.
    const std::string text =
        std::string(R"({"objects": [{"name": "Shown"}, {"name": "A", "components": [{"type": ")") +
        value.type + R"(", "fields": )" + value.fields + "}]}]}";

    // The capture begins right before the load, so that the lines compared are those of
    // prepareText.
    testing::CapturedLog log;
    const bool loaded = source.prepareText("scenes/odd.json", text);
    const std::vector<std::string> errors = log.texts();
    if (*value.error == '\0') {
        EXPECT_TRUE(loaded);
        EXPECT_EQ(errors, std::vector<std::string>{});
        return;
    }
    EXPECT_FALSE(loaded);
    // Takes the first key out of the fields text: it skips the opening brace and quote, then reads
    // up to the next quote. For {"orthographicSize": 0} that quote is at index 18, so 16
    // characters from index 2 give orthographicSize.
    const std::string field =
        std::string(value.fields).substr(2, std::string(value.fields).find('"', 2) - 2);
    // The row's error follows the field name directly. A plain value starts with a colon, while a
    // binding first goes deeper into the pointer, as in fields/bindings/0/handler.
    EXPECT_EQ(errors, std::vector<std::string>{"scenes/odd.json:/objects/1/components/0/fields/" +
                                               field + value.error});
}

// Both ends of a range belong to it: 0.001, 100000 and 60 load, while 0 and 61 are refused. The
// sizes 1e-45 and 3e38 are positive and finite as floats, so a check for more than zero or for
// infinity would let them through. The width -2147483648 is the lowest 32-bit integer, so it is
// refused by the range and not for failing to fit the type.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneValues,
    ::testing::Values(
        SceneValue{"UnknownSortingLayer", "SpriteRenderer", R"({"sortingLayerName": "Pad"})",
                   ": no sorting layer 'Pad' in project.json (Default, Pads)"},
        SceneValue{"UnknownSortingLayerOfALabel", "TextLabel", R"({"sortingLayerName": "Top"})",
                   ": no sorting layer 'Top' in project.json (Default, Pads)"},
        SceneValue{"KnownSortingLayer", "TextLabel", R"({"sortingLayerName": "Pads"})", ""},
        SceneValue{"ClickHandlerTheComponentLacks", "Button",
                   R"({"bindings": [{"object": "Shown", "component": "LogOnClick",
                                     "handler": "Shout"}]})",
                   "/0/handler: LogOnClick has no handler 'Shout'"},
        SceneValue{"ClickHandlerOfAnUnknownComponent", "Button",
                   R"({"bindings": [{"object": "Shown", "component": "Logger",
                                     "handler": "Log"}]})",
                   "/0/component: no component type 'Logger'"},
        SceneValue{"ClickHandlerThatExists", "Button",
                   R"({"bindings": [{"object": "Shown", "component": "LogOnClick",
                                     "handler": "Log"}]})",
                   ""},
        SceneValue{"OrthographicSizeZero", "Camera", R"({"orthographicSize": 0})",
                   ": out of range (0.001 to 100000)"},
        SceneValue{"OrthographicSizeDenormal", "Camera", R"({"orthographicSize": 1e-45})",
                   ": out of range (0.001 to 100000)"},
        SceneValue{"OrthographicSizeNearFloatMaximum", "Camera", R"({"orthographicSize": 3e38})",
                   ": out of range (0.001 to 100000)"},
        SceneValue{"OrthographicSizeNegative", "Camera", R"({"orthographicSize": -5})",
                   ": out of range (0.001 to 100000)"},
        SceneValue{"SmallestOrthographicSize", "Camera", R"({"orthographicSize": 0.001})", ""},
        SceneValue{"LargestOrthographicSize", "Camera", R"({"orthographicSize": 100000})", ""},
        SceneValue{"TransitionWiderThanItsRange", "Transitioner",
                   R"({"_widthOfTransitionInBlocks": 61})", ": out of range (1 to 60)"},
        SceneValue{"TransitionOfNoBlocks", "Transitioner", R"({"_widthOfTransitionInBlocks": 0})",
                   ": out of range (1 to 60)"},
        SceneValue{"TransitionOfNegativeWidth", "Transitioner",
                   R"({"_widthOfTransitionInBlocks": -2147483648})", ": out of range (1 to 60)"},
        SceneValue{"WidestTransition", "Transitioner", R"({"_widthOfTransitionInBlocks": 60})",
                   ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The children are counted without the block itself, so a row with n children makes a template of
// n + 1 objects.
struct BlockTemplate {
    const char* label;
    int children;
    const char* error;  // empty: it loads
};

void PrintTo(const BlockTemplate& value, std::ostream* out) {
    *out << value.label;
}

class BlockTemplates : public ::testing::TestWithParam<BlockTemplate> {};

// A block is cloned for every cell of a grid, some 6,600 times at the widest:
// a template of 10,000 objects would take gigabytes when the screen covers.
TEST_P(BlockTemplates, AreHeldToAFewObjectsWhenTheSceneLoads) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    testing::FakeAssetStore assets;
    // Default settings are enough here, as the scene names no sorting layer.
    const ProjectSettings settings;
    JsonSceneSource source(settings, {}, registry, assets);
    // The children start as an explicit empty array, so the row with none still writes a children
    // list.
    nlohmann::json block{{"name", "Block"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < GetParam().children; ++i) {
        block["children"].push_back({{"name", "Part " + std::to_string(i)}});
    }
    // The JSON library turns a braced list into an object when each item is a pair that starts
    // with a string, and into an array otherwise. The extra braces around the object and around
    // the component are what make objects and components arrays; dropping a pair would change the
    // shape of the scene.
    const nlohmann::json scene{
        {"objects",
         {{{"name", "T"},
           {"components",
            {{{"type", "Transitioner"}, {"fields", {{"_transitionBlockPrefab", "Block"}}}}}}}}},
        {"templates", {block}}};

    testing::CapturedLog log;
    const bool loaded = source.prepareText("scenes/odd.json", scene.dump());
    if (*GetParam().error == '\0') {
        EXPECT_TRUE(loaded);
        EXPECT_EQ(log.texts(), std::vector<std::string>{});
        return;
    }
    EXPECT_FALSE(loaded);
    // The refusal points at the field that names the template, not at the entry under templates,
    // so the reader is led to the component that clones it.
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{
                  "scenes/odd.json:/objects/0/components/0/fields/_transitionBlockPrefab: " +
                  std::string(GetParam().error)});
}

// The limit counts the root: 15 children make 16 objects and load, 16 make 17 and are refused. The
// last row expects the full count of 10001 in the message, so counting may not stop at the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, BlockTemplates,
    ::testing::Values(BlockTemplate{"OneObject", 0, ""}, BlockTemplate{"SixteenObjects", 15, ""},
                      BlockTemplate{"SeventeenObjects", 16,
                                    "the block template holds 17 objects; a block is cloned for "
                                    "every cell of the grid and holds at most 16"},
                      BlockTemplate{"TenThousandChildren", 10000,
                                    "the block template holds 10001 objects; a block is cloned "
                                    "for every cell of the grid and holds at most 16"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace beatpad
