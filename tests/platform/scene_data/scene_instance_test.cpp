/*
 * Loads small JSON scenes that pull in other scene files or named templates through an "instance"
 * key, and checks the objects that come out or the error text that refuses them. Tests write their
 * files under root_, load a scene by name, then read the result back through find() and errors(),
 * so the files have to exist before load() runs. The good scenes pin how overrides, renames and
 * references combine. The bad ones form a table that runs against a shared set of part files. The
 * last two tests hold the limits on nesting depth and on the number of objects.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "scene_fixture.h"

namespace beatpad::testing {
namespace {

// A panel with a nested button whose reference names an object the panel's
// file does not have: it is resolved in the scene that instances the panel.
const char* const kPanel = R"({"objects": [
  {"name": "Panel", "position": [0, 1, 0], "children": [
    {"name": "Title"},
    {"name": "Button", "components": [
      {"type": "AudioSource", "fields": {"volume": 0.5}},
      {"type": "Probe", "fields": {"target": "Manager", "count": 1}}]},
    {"name": "Extra"}]},
  {"name": "Opener", "components": [{"type": "Probe", "fields": {"target": "Panel/Button"}}]}],
  "templates": [{"name": "Block", "components": [{"type": "Probe", "fields": {"count": 9}}]}]})";

// Adds what instancing tests need on top of the scene fixture: files at chosen paths below root_,
// and the order of an object's children.
class SceneInstances : public SceneFixture {
  protected:
    // The path is relative to root_ and spelled as an "instance" key spells it, such as
    // scenes/parts/panel.json. Parent folders are made first because an output stream does not
    // create them. A file already there is replaced.
    void addFile(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((root_ / file).parent_path());
        // Binary mode keeps newlines as given, and the temporary stream closes at the end of the
        // statement, so the whole text is written before a load reads it.
        std::ofstream(root_ / file, std::ios::binary) << text;
    }

    // Keeps the transform's own order, so a test can compare order as well as presence. The path
    // must name an existing object, because the result of find() is used at once; the caller
    // asserts that first.
    std::vector<std::string> childNames(const std::string& path) {
        std::vector<std::string> names;
        for (Transform* child : find(path)->transform().children()) {
            names.push_back(child->object().name());
        }
        return names;
    }
};

// One scene covers the three forms of an instance: a whole file, a template of another file (after
// '#'), and a template of the scene itself ('#' with no file before it).
TEST_F(SceneInstances, BringTheFileOrTemplateWithOverridesApplied) {
    addFile("scenes/parts/panel.json", kPanel);
    // Override paths use the names of the instanced file: "Panel/Button" still matches although an
    // earlier override renames Panel to "Room Panel". Reference targets use the final names
    // instead. The button's components are overridden in the opposite order to the panel file, so
    // they have to be matched by type and not by position.
    addScene("room", R"({"objects": [
      {"name": "Manager"},
      {"instance": "scenes/parts/panel.json", "overrides": [
        {"path": "Panel", "name": "Room Panel", "position": [2, 3, 0], "active": false,
         "children": [{"name": "Added"}, {"instance": "scenes/parts/panel.json#Block"}]},
        {"path": "Panel/Extra", "remove": true},
        {"path": "Opener", "components": [
          {"type": "Probe", "fields": {"target": "Room Panel/Button"}}]},
        {"path": "Panel/Button", "components": [
          {"type": "Probe", "fields": {"count": 7}},
          {"type": "AudioSource", "enabled": false}]}]},
      {"instance": "scenes/parts/panel.json#Block"},
      {"instance": "#Local", "overrides": [{"path": "Local", "scale": [2, 2, 2]}]}],
      "templates": [{"name": "Local", "children": [{"name": "Inside"}]}]})");
    ASSERT_TRUE(load("room")) << ::testing::PrintToString(errors());

    SceneObject* panel = find("Room Panel");
    ASSERT_NE(panel, nullptr);
    // The rename replaces the old name; no second object stays behind under it.
    EXPECT_EQ(find("Panel"), nullptr);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform().localPosition(), glm::vec3(2, 3, 0));
    // Nested children first, then what the override adds, in order.
    EXPECT_EQ(childNames("Room Panel"),
              (std::vector<std::string>{"Title", "Button", "Added", "Block"}));

    SceneObject* button = find("Room Panel/Button");
    ASSERT_NE(button, nullptr);
    auto* probe = button->getComponent<Probe>();
    // The override gives only a count, so 7 replaces 1 while the target written in the panel file
    // stays. That target, "Manager", exists only in the room scene.
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->target.get(), find("Manager"));
    auto* audio = button->getComponent<AudioSource>();
    // The volume comes from the panel file, since the override changed nothing but the enabled
    // flag. Overrides merge field by field and do not replace the component.
    EXPECT_FLOAT_EQ(audio->volume, 0.5f);
    EXPECT_FALSE(audio->enabled());
    // References are paths of the final scene: renaming the panel took a new
    // path for the opener.
    EXPECT_EQ(find("Opener")->getComponent<Probe>()->target.get(), button);

    // The same template was instanced at the top level and as an added child of the panel. The two
    // are told apart by path, and each carries the template's count of 9.
    ASSERT_NE(find("Block"), nullptr);
    EXPECT_EQ(find("Block")->getComponent<Probe>()->count, 9);
    EXPECT_EQ(find("Room Panel/Block")->getComponent<Probe>()->count, 9);
    // An object nested in a template comes along with it, and the override path "Local" reaches
    // the template's own root object.
    ASSERT_NE(find("Local/Inside"), nullptr);
    EXPECT_EQ(find("Local")->transform().localScale(), glm::vec3(2, 2, 2));
}

// Overriding one copy must leave the other as the file has it. The two also need different names
// here, so that a reference can tell them apart.
TEST_F(SceneInstances, AFileInstancedTwiceGivesTwoCopies) {
    addFile("scenes/parts/pad.json", R"({"objects": [{"name": "Pad",
        "components": [{"type": "Probe", "fields": {"count": 1}}]}]})");
    addScene("pads", R"({"objects": [
      {"instance": "scenes/parts/pad.json", "overrides": [{"path": "Pad", "name": "Left"}]},
      {"instance": "scenes/parts/pad.json", "overrides": [{"path": "Pad", "name": "Right",
        "components": [{"type": "Probe", "fields": {"count": 2, "target": "Left"}}]}]}]})");
    ASSERT_TRUE(load("pads"));
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(find("Left")->getComponent<Probe>()->count, 1);
    // Right's override sets 2 while Left keeps the 1 from the file, which shows that the copies do
    // not share component data.
    EXPECT_EQ(find("Right")->getComponent<Probe>()->count, 2);
    // A reference may cross from one instance to another, because it is looked up in the finished
    // scene.
    EXPECT_EQ(find("Right")->getComponent<Probe>()->target.get(), find("Left"));
}

// Files that the bad scene instances, by name under scenes/.
const std::pair<const char*, const char*> kParts[] = {
    {"part",
     R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}, {"name": "C"}],
       "components": [{"type": "AudioSource", "fields": {"volume": 0.5}}, {"type": "Probe"}]}],
       "templates": [{"name": "T", "children": [{"instance": "scenes/part.json#T"}]}]})"},
    {"bad_value", R"({"objects": [{"name": "A", "components": [
       {"type": "AudioSource", "fields": {"volume": "loud"}}]}]})"},
    {"outer", R"({"objects": [{"instance": "scenes/bad_value.json"}]})"},
    {"broken", "{\"objects\": [\n}"},
    {"with_parent", R"({"objects": [{"name": "A"}, {"name": "B", "parent": "A"}]})"},
    {"loop_a", R"({"objects": [{"instance": "scenes/loop_b.json"}]})"},
    {"loop_b", R"({"objects": [{"instance": "scenes/loop_a.json"}]})"},
};

// A scene that must not load, with the complete error it must give. The label also becomes part of
// the test's name, so it has to be unique and hold only letters, digits and underscores.
struct BadInstance {
    const char* label;
    std::string text;
    std::string error;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of BadInstance. It
// prints the label in place of the scene text.
void PrintTo(const BadInstance& c, std::ostream* out) {
    *out << c.label;
}

// Builds a scene whose single object is an instance: "scenes/none.json" gives {"objects":
// [{"instance": "scenes/none.json"}]}. The overrides are the text of a JSON array, pasted in
// unchanged; an empty string leaves the key out. Nothing is escaped, so the target must not
// contain quotes or backslashes.
std::string instancing(const std::string& target, const std::string& overrides = "") {
    return R"({"objects": [{"instance": ")" + target + "\"" +
           (overrides.empty() ? "" : ", \"overrides\": " + overrides) + "}]}";
}

// SceneInstances already derives from a test class, so the parameter comes in through the
// interface class and not through TestWithParam.
class BadInstanceFile : public SceneInstances, public ::testing::WithParamInterface<BadInstance> {};

TEST_P(BadInstanceFile, IsRefusedNamingBothFiles) {
    for (const auto& [name, text] : kParts) {
        // Each case gets the full set, since parts refer to one another (outer to bad_value,
        // loop_a to loop_b). The template T in "part" instances itself, yet cases that instance
        // the plain file expect only their own error: a template is expanded when something
        // instances it.
        addFile(std::string("scenes/") + name + ".json", text);
    }
    addScene("bad", GetParam().text);
    EXPECT_FALSE(load("bad"));
    // Comparing the whole list also fails on a second error, so one fault has to be reported once
    // and word for word.
    EXPECT_EQ(errors(), std::vector<std::string>{GetParam().error});
}

// An error starts with the file and JSON path of the faulty value, then lists the instances that
// led there, innermost first: a bad value two files down names outer.json before bad.json. A bad
// override is located in the overriding scene, followed by what it overrides. That is the field
// when the instanced file gives it (/components/0/fields/volume), and the component when the file
// leaves the field out (/components/1).
const BadInstance kBadInstances[] = {
    {"missing_file", instancing("scenes/none.json"),
     "scenes/bad.json:/objects/0/instance: cannot instance 'scenes/none.json': cannot be read: "
     "No such file or directory"},
    {"file_outside_assets", instancing("../none.json"),
     "scenes/bad.json:/objects/0/instance: cannot instance '../none.json': asset path leaves "
     "assets/"},
    {"missing_template", instancing("scenes/part.json#None"),
     "scenes/bad.json:/objects/0/instance: no template named 'None' in scenes/part.json"},
    {"empty_template_name", instancing("scenes/part.json#"),
     "scenes/bad.json:/objects/0/instance: 'scenes/part.json#' names no template after '#'"},
    {"unknown_key", R"({"objects": [{"instance": "scenes/part.json", "name": "X"}]})",
     "scenes/bad.json:/objects/0/name: unknown key 'name'"},
    {"bad_value_in_the_instanced_file", instancing("scenes/bad_value.json"),
     "scenes/bad_value.json:/objects/0/components/0/fields/volume: expected a number "
     "(instanced at scenes/bad.json:/objects/0)"},
    {"bad_value_two_instances_down",
     R"({"objects": [{"name": "Z"}, {"instance": "scenes/outer.json"}]})",
     "scenes/bad_value.json:/objects/0/components/0/fields/volume: expected a number "
     "(instanced at scenes/outer.json:/objects/0, instanced at scenes/bad.json:/objects/1)"},
    {"bad_override_value",
     instancing("scenes/part.json",
                R"([{"path": "A", "components": [{"type": "AudioSource",
                    "fields": {"volume": "loud"}}]}])"),
     "scenes/bad.json:/objects/0/overrides/0/components/0/fields/volume: expected a number "
     "(overrides scenes/part.json:/objects/0/components/0/fields/volume)"},
    {"bad_override_of_a_field_left_out",
     instancing("scenes/part.json",
                R"([{"path": "A", "components": [{"type": "Probe", "fields": {"count": 0.5}}]}])"),
     "scenes/bad.json:/objects/0/overrides/0/components/0/fields/count: expected an integer "
     "(overrides scenes/part.json:/objects/0/components/1)"},
    {"syntax_error_in_the_instanced_file", instancing("scenes/broken.json"),
     "scenes/broken.json: parse error at line 2, column 1: syntax error while parsing value - "
     "unexpected '}'; expected '[', '{', or a literal (instanced at scenes/bad.json:/objects/0)"},
    {"parent_in_the_instanced_file", instancing("scenes/with_parent.json"),
     "scenes/with_parent.json:/objects/1/parent: an instanced object takes its parent from "
     "where it is instanced (instanced at scenes/bad.json:/objects/0)"},
    {"cycle_of_files", instancing("scenes/loop_a.json"),
     "scenes/loop_b.json:/objects/0/instance: instancing 'scenes/loop_a.json' here makes a "
     "cycle: scenes/loop_a.json -> scenes/loop_b.json -> scenes/loop_a.json (instanced at "
     "scenes/loop_a.json:/objects/0, instanced at scenes/bad.json:/objects/0)"},
    {"template_within_itself", instancing("scenes/part.json#T"),
     "scenes/part.json:/templates/0/children/0/instance: instancing 'scenes/part.json#T' here "
     "makes a cycle: scenes/part.json#T -> scenes/part.json#T (instanced at "
     "scenes/bad.json:/objects/0)"},
    {"scene_within_itself", instancing("scenes/bad.json"),
     "scenes/bad.json:/objects/0/instance: instancing 'scenes/bad.json' here makes a cycle: "
     "scenes/bad.json -> scenes/bad.json"},
    {"override_path_missing", instancing("scenes/part.json", R"([{"path": "A/D"}])"),
     "scenes/bad.json:/objects/0/overrides/0/path: no object named 'A/D' in the instance"},
    {"override_path_ambiguous", instancing("scenes/part.json", R"([{"path": "A/B"}])"),
     "scenes/bad.json:/objects/0/overrides/0/path: 'A/B' is ambiguous: several objects of the "
     "instance have the path 'A/B'"},
    {"override_component_missing",
     instancing("scenes/part.json", R"([{"path": "A", "components": [{"type": "Camera"}]}])"),
     "scenes/bad.json:/objects/0/overrides/0/components/0/type: 'A' "
     "(scenes/part.json:/objects/0) has no component of type 'Camera'"},
    {"override_unknown_key", instancing("scenes/part.json", R"([{"path": "A", "parent": "X"}])"),
     "scenes/bad.json:/objects/0/overrides/0/parent: unknown key 'parent'"},
    {"override_removes_and_changes",
     instancing("scenes/part.json", R"([{"path": "A", "remove": true, "active": false}])"),
     "scenes/bad.json:/objects/0/overrides/0: an object that is removed takes no other "
     "overrides"},
    {"override_below_a_removed_object",
     instancing("scenes/part.json", R"([{"path": "A", "remove": true}, {"path": "A/C"}])"),
     "scenes/bad.json:/objects/0/overrides/1/path: 'A/C' is removed by another override"},
    {"override_gives_a_bad_name", instancing("scenes/part.json", R"([{"path": "A", "name": ""}])"),
     "scenes/bad.json:/objects/0/overrides/0/name: an object needs a name"},
};

// The name function puts the label in the test's name, where GoogleTest would otherwise use the
// index.
INSTANTIATE_TEST_SUITE_P(Table, BadInstanceFile, ::testing::ValuesIn(kBadInstances),
                         [](const auto& info) { return std::string(info.param.label); });

// Tests both sides of the limit with the same chain, one level apart.
TEST_F(SceneInstances, InstancesNestAtMostEightDeep) {
    // scenes/level_N.json instances level_N-1; level_0 holds one object.
    auto chain = [this](int levels) {
        // The innermost file holds a plain object and instances nothing, which ends the chain.
        addFile("scenes/level_0.json", R"({"objects": [{"name": "Leaf"}]})");
        for (int i = 1; i <= levels; ++i) {
            addFile("scenes/level_" + std::to_string(i) + ".json",
                    instancing("scenes/level_" + std::to_string(i - 1) + ".json"));
        }
        // Returns the text of a scene that instances the top of the chain, so the scene itself
        // adds one level: chain(7) nests eight instances, from the scene into level_7 down to
        // level_1 into level_0.
        return instancing("scenes/level_" + std::to_string(levels) + ".json");
    };
    addScene("deepest", chain(7));
    EXPECT_TRUE(load("deepest"));
    EXPECT_NE(find("Leaf"), nullptr);
    // With one more file the ninth instance is the one inside level_1.json, so the error is
    // located there and not in the scene that was loaded.
    addScene("too_deep", chain(8));
    EXPECT_FALSE(load("too_deep"));
    ASSERT_EQ(errors().size(), 1u);
    // Only the start is compared, because the rest lists the whole chain of instances.
    EXPECT_TRUE(
        errors()[0].starts_with("scenes/level_1.json:/objects/0/instance: instances nested "
                                "deeper than 8 levels (instanced at "))
        << errors()[0];
}

// Small files can describe a huge scene. Here 12^5 is 248832, over the limit of 100000, while 12^4
// would be 20736. The nesting is six deep, within the limit of eight, so the count alone causes
// the refusal.
TEST_F(SceneInstances, ObjectsThatInstancesMultiplyAreBounded) {
    // Each level instances the one below twelve times: 12^5 objects at the top.
    addFile("scenes/times_0.json", R"({"objects": [{"name": "O"}]})");
    for (int level = 1; level <= 5; ++level) {
        std::string text = R"({"objects": [)";
        for (int i = 0; i < 12; ++i) {
            // Separators go before each entry except the first, since JSON allows no trailing
            // comma.
            text += std::string(i == 0 ? "" : ", ") + R"({"instance": "scenes/times_)" +
                    std::to_string(level - 1) + ".json\"}";
        }
        addFile("scenes/times_" + std::to_string(level) + ".json", text + "]}");
    }
    addScene("many", instancing("scenes/times_5.json"));
    EXPECT_FALSE(load("many"));
    // Loading has to stop at the first object over the limit; an error for each further one would
    // flood the list.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find(": more than 100000 objects in one scene, those its instances "
                               "bring included (instanced at "),
              std::string::npos)
        << errors()[0];
    // The place named is where the object is written, in the innermost file, although the
    // multiplying happens in the files above it.
    EXPECT_TRUE(errors()[0].starts_with("scenes/times_0.json:/objects/0: ")) << errors()[0];
}

}  // namespace
}  // namespace beatpad::testing
