/*
 * Feeds malformed scene files to the loader and checks the exact error text, and that a refused
 * load leaves the running scene as it was. Small builders generate the deeply nested and chained
 * texts, a table pairs each bad text with its error, and two parameterised tests run over that
 * table: one loads the bad file directly, the other after announcing it for reading ahead. Both
 * load a good scene first, since without one there would be nothing to preserve. Two plain tests
 * cover the deepest nesting still accepted and files that cannot be read.
 */
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace beatpad::testing {
namespace {

// Writes a root object L0 with a chain of single children below it. The first loop leaves every
// object open, so the second must close one object and its array per level before the tail closes
// L0. With levels = 1 the result is {"objects": [{"name": "L0", "children": [{"name": "L1"}]}]}.
std::string nestedChildren(int levels) {
    std::string text = R"({"objects": [{"name": "L0")";
    for (int i = 1; i <= levels; ++i) {
        text += R"(, "children": [{"name": "L)" + std::to_string(i) + "\"";
    }
    for (int i = 1; i <= levels; ++i) {
        text += "}]";
    }
    return text + "}]}";
}

// JSON Pointer to the innermost object of nestedChildren with the same argument: 2 gives
// /objects/0/children/0/children/0.
std::string childPointer(int levels) {
    std::string pointer = "/objects/0";
    for (int i = 0; i < levels; ++i) {
        pointer += "/children/0";
    }
    return pointer;
}

// Reaches the same depth as nestedChildren through a flat list, in which each object after P0
// names the full path of its parent: P1 names P0, P2 names P0/P1. The object at index n lies n
// levels below the root, so an error about it points to /objects/n.
std::string parentChain(int length) {
    std::string text = R"({"objects": [{"name": "P0"})";
    std::string path = "P0";
    for (int i = 1; i <= length; ++i) {
        text += R"(, {"name": "P)" + std::to_string(i) + R"(", "parent": ")" + path + "\"}";
        path += "/P" + std::to_string(i);
    }
    return text + "]}";
}

// The error is the entire text expected: the file path, then a JSON Pointer where the fault has a
// place in the document, then the message. The text is a std::string because some rows build it at
// run time. The label becomes part of the test name, so it must be unique and use letters, digits
// and underscores.
struct BadScene {
    const char* label;
    std::string text;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failure would print the raw
// bytes of the struct.
void PrintTo(const BadScene& scene, std::ostream* out) {
    *out << scene.label;
}

class BadSceneFile : public SceneFixture, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneFile, IsRefusedWithOneErrorAndTheSceneStays) {
    addScene("good", R"({"objects": [{"name": "Keeper"}]})");
    addScene("bad", GetParam().text);
    ASSERT_TRUE(load("good"));
    ASSERT_TRUE(errors().empty());

    EXPECT_FALSE(load("bad"));
    // Compares the entire list, so a second, follow-on error fails the test just as a wrong text
    // does.
    EXPECT_EQ(errors(), std::vector<std::string>{GetParam().error});
    EXPECT_NE(find("Keeper"), nullptr);
    EXPECT_EQ(world().scenes().active().name, "good");
    // A count of one means that nothing built from the bad file was left behind, which finding
    // Keeper alone would not show.
    EXPECT_EQ(world().objectCount(), 1u);
}

TEST_P(BadSceneFile, ReadAheadIsRefusedAtItsLoadAsWithout) {
    addScene("good", R"({"objects": [{"name": "Keeper"}]})");
    addScene("bad", GetParam().text);
    ASSERT_TRUE(load("good"));
    world().scenes().setReadsAhead(true);
    world().scenes().expect("bad");
    runFrames(2);
    // Nothing may be logged yet: the error has to appear at the load below, once and with the same
    // text as when nothing was read ahead.
    EXPECT_TRUE(log_.lines.empty());

    EXPECT_FALSE(load("bad"));
    EXPECT_EQ(errors(), std::vector<std::string>{GetParam().error});
    EXPECT_NE(find("Keeper"), nullptr);
    EXPECT_EQ(world().scenes().active().name, "good");
}

// Syntax faults give a line and column, later checks a JSON Pointer. In json_depth the limit is
// 128, so the 129th of the 200 brackets is reported. A path is ambiguous even if its second match
// comes later in the file or is a template. In parents_in_a_cycle neither object can be placed
// before the other, so the first one's parent counts as not found. The two depth rows use 33, one
// more than the 32 levels allowed.
const BadScene kBadScenes[] = {
    {"syntax", "{\"objects\": [\n  {\"name\": \"A\"},\n]}",
     "scenes/bad.json: parse error at line 3, column 1: syntax error while parsing value - "
     "unexpected ']'; expected '[', '{', or a literal"},
    {"empty", "",
     "scenes/bad.json: parse error at line 1, column 1: syntax error while "
     "parsing value - unexpected end of input; expected '[', '{', or a literal"},
    {"ill_formed_utf8", "{\"objects\": [{\"name\": \"\xff\"}]}",
     "scenes/bad.json: parse error at line 1, column 24: syntax error while parsing value - "
     "invalid string: ill-formed UTF-8 byte; last read: '\"\xff'"},
    {"json_depth", std::string(200, '['),
     "scenes/bad.json: nested deeper than 128 levels at line 1, column 129"},
    {"root_not_object", "[]", "scenes/bad.json: expected an object"},
    {"duplicate_top_key", R"({"objects": [], "objects": [{"name": "A"}]})",
     "scenes/bad.json:/objects: the key \"objects\" is given twice in one object"},
    {"duplicate_field",
     R"({"objects": [{"name": "A", "components": [{"type": "Camera", "fields": )"
     R"({"orthographicSize": 4, "orthographicSize": 5}}]}]})",
     "scenes/bad.json:/objects/0/components/0/fields/orthographicSize: the key "
     "\"orthographicSize\" is given twice in one object"},
    {"long_number", "{\"objects\": [" + std::string(100000, '1') + "]}",
     "scenes/bad.json: number overflow parsing '11111111111111111111111... (100002 bytes)"},
    {"unknown_top_key", R"({"object": []})", "scenes/bad.json:/object: unknown key 'object'"},
    {"objects_not_array", R"({"objects": {}})", "scenes/bad.json:/objects: expected an array"},
    {"missing_name", R"({"objects": [{"active": true}]})",
     "scenes/bad.json:/objects/0: missing 'name'"},
    {"name_with_slash", R"({"objects": [{"name": "A/B"}]})",
     "scenes/bad.json:/objects/0/name: an object name may not contain '/', which separates "
     "path names"},
    {"unknown_object_key", R"({"objects": [{"name": "A", "position": [0, 0, 0], "rotate": 5}]})",
     "scenes/bad.json:/objects/0/rotate: unknown key 'rotate'"},
    {"bad_position", R"({"objects": [{"name": "A", "position": [0, 0]}]})",
     "scenes/bad.json:/objects/0/position: expected an array of 3 numbers"},
    {"unknown_component", R"({"objects": [{"name": "A"}, {"name": "B", "components": [
        {"type": "Camera"}, {"type": "Sprite"}]}]})",
     "scenes/bad.json:/objects/1/components/1/type: unknown component type 'Sprite'"},
    {"unknown_field", R"({"objects": [{"name": "A", "components": [
        {"type": "Camera", "fields": {"fov": 60}}]}]})",
     "scenes/bad.json:/objects/0/components/0/fields/fov: unknown field 'fov' of component "
     "type 'Camera'"},
    {"wrong_type", R"({"objects": [{"name": "A", "components": [
        {"type": "Probe", "fields": {"clip": 3}}]}]})",
     "scenes/bad.json:/objects/0/components/0/fields/clip: expected a string"},
    {"wrong_type_in_child", R"({"objects": [{"name": "A", "children": [{"name": "B",
        "components": [{"type": "AudioSource", "fields": {"volume": "loud"}}]}]}]})",
     "scenes/bad.json:/objects/0/children/0/components/0/fields/volume: expected a number"},
    {"missing_asset", R"({"objects": [{"name": "A", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "sprites/none.png"}}]}]})",
     "scenes/bad.json:/objects/0/components/0/fields/sprite: asset 'sprites/none.png' "
     "could not be loaded"},
    {"asset_leaves_assets", R"({"objects": [{"name": "A", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "sprites/../../pad.png"}}]}]})",
     "scenes/bad.json:/objects/0/components/0/fields/sprite: asset path leaves assets/"},
    {"reference_to_nothing", R"({"objects": [{"name": "A", "components": [
        {"type": "Probe", "fields": {"targets": ["A", "Nobody"]}}]}]})",
     "scenes/bad.json:/objects/0/components/0/fields/targets/1: no object named 'Nobody' in "
     "this scene"},
    {"reference_to_missing_child", R"({"objects": [{"name": "A", "children": [{"name": "B"}],
        "components": [{"type": "Probe", "fields": {"target": "A/C"}}]}]})",
     "scenes/bad.json:/objects/0/components/0/fields/target: no object named 'A/C' in this "
     "scene"},
    {"component_not_on_object", R"({"objects": [{"name": "A", "components": [
        {"type": "Probe", "fields": {"camera": "A"}}]}]})",
     "scenes/bad.json:/objects/0/components/0/fields/camera: object 'A' has no Camera"},
    {"ambiguous_reference", R"({"objects": [{"name": "Pad"}, {"name": "Pad"}, {"name": "C",
        "components": [{"type": "Probe", "fields": {"target": "Pad"}}]}]})",
     "scenes/bad.json:/objects/2/components/0/fields/target: 'Pad' is ambiguous: several "
     "objects have the path 'Pad'"},
    {"scene_object_and_template_share_a_name", R"({"objects": [{"name": "Block"}, {"name": "C",
        "components": [{"type": "Probe", "fields": {"target": "Block"}}]}],
        "templates": [{"name": "Block"}]})",
     "scenes/bad.json:/objects/1/components/0/fields/target: 'Block' is ambiguous: several "
     "objects have the path 'Block'"},
    {"template_refers_to_scene", R"({"objects": [{"name": "Player"}], "templates": [
        {"name": "Shot", "components": [{"type": "Probe", "fields": {"target": "Player"}}]}]})",
     "scenes/bad.json:/templates/0/components/0/fields/target: a template refers only to "
     "templates, and 'Player' is in the scene"},
    {"template_twice", R"({"templates": [{"name": "Block"}, {"name": "Block"}]})",
     "scenes/bad.json:/templates/1/name: a template named 'Block' is already in this file"},
    {"template_with_parent", R"({"templates": [{"name": "Block", "parent": "X"}]})",
     "scenes/bad.json:/templates/0/parent: a template has no parent"},
    {"missing_parent", R"({"objects": [{"name": "A"}, {"name": "B", "parent": "Nowhere"}]})",
     "scenes/bad.json:/objects/1/parent: no object named 'Nowhere' in this scene"},
    {"parents_in_a_cycle", R"({"objects": [{"name": "A", "parent": "B"},
        {"name": "B", "parent": "A"}]})",
     "scenes/bad.json:/objects/0/parent: no object named 'B' in this scene"},
    {"parent_made_ambiguous", R"({"objects": [{"name": "A"}, {"name": "B", "parent": "A"},
        {"name": "A"}]})",
     "scenes/bad.json:/objects/1/parent: 'A' is ambiguous: several objects have the path 'A'"},
    {"parent_on_child", R"({"objects": [{"name": "A", "children": [
        {"name": "B", "parent": "A"}]}]})",
     "scenes/bad.json:/objects/0/children/0/parent: a child takes its parent from where it is "
     "nested"},
    {"children_too_deep", nestedChildren(33),
     "scenes/bad.json:" + childPointer(33) + ": nested deeper than 32 levels of children"},
    {"placed_too_deep", parentChain(33),
     "scenes/bad.json:/objects/33: placed deeper than 32 levels of children"},
    {"component_without_type", R"({"objects": [{"name": "A", "components": [{}]}]})",
     "scenes/bad.json:/objects/0/components/0: missing 'type'"},
    {"fields_not_object", R"({"objects": [{"name": "A", "components": [
        {"type": "Camera", "fields": [1]}]}]})",
     "scenes/bad.json:/objects/0/components/0/fields: expected an object"},
};

// Runs each row through both tests, with its label as the last part of the test name, so a filter
// can pick a single row.
INSTANTIATE_TEST_SUITE_P(Table, BadSceneFile, ::testing::ValuesIn(kBadScenes),
                         [](const auto& info) { return std::string(info.param.label); });

// Fixes the other side of the limit that the rows with 33 cross: L32 and P32 lie exactly 32 levels
// below their roots. Both ways of nesting are tried, since each is refused with its own message.
TEST_F(SceneFixture, DeepestAllowedNestingLoads) {
    addScene("deep", nestedChildren(32));
    addScene("chain", parentChain(32));
    EXPECT_TRUE(load("deep"));
    EXPECT_TRUE(load("chain"));
    EXPECT_TRUE(errors().empty());
}

TEST_F(SceneFixture, UnreadableSceneFileIsRefused) {
    // Both entries go into the build list directly, with no file written for them. The first load
    // then meets a missing file, and the second a path that climbs out of the assets folder, which
    // has its own message.
    settings_.buildList.push_back({"gone", "scenes/gone.json"});
    settings_.buildList.push_back({"outside", "../outside.json"});
    EXPECT_FALSE(load("gone"));
    EXPECT_FALSE(load("outside"));
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "scenes/gone.json: cannot be read: No such file or directory",
                            "../outside.json: asset path leaves assets/"}));
}

}  // namespace
}  // namespace beatpad::testing
