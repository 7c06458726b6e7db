/*
 * Loads valid scene files and checks the objects they produce. One sample scene, with nested and
 * path-placed objects, references and a template, serves the first three tests: they compare the
 * live objects, write fields back to JSON, and follow the template through scene changes and
 * cloning. A change to that scene therefore touches expected values in several tests. The last two
 * tests use small scenes of their own, for parent paths listed in reverse order and for repeated
 * names.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "scene_fixture.h"

namespace beatpad::testing {
namespace {

using nlohmann::json;

// Parts of this scene build on each other: Hidden is placed by path under a nested child, and the
// Probe then refers to Hidden by its resulting path. Camera and renderer name the object that
// holds the component. Paths inside a template start at the template's own name, as in Block/Face.
const char* const kPadsScene = R"({
  "objects": [
    {"name": "Main Camera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "fields": {"orthographicSize": 4.8,
                                                  "backgroundColour": [0, 0, 0, 1]}}]},
    {"name": "Pads", "position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1],
     "children": [
       {"name": "Pad", "position": [0.5, 0, 0],
        "components": [{"type": "SpriteRenderer",
                        "fields": {"sprite": "sprites/pad.png", "sortingLayerName": "Pads",
                                   "sortingOrder": 3, "colour": {"r": 1, "g": 0.5, "b": 0}}},
                       {"type": "AudioSource", "enabled": false, "fields": {"volume": 0.8}}]}]},
    {"name": "Hidden", "active": false, "parent": "Pads/Pad"},
    {"name": "GameManager",
     "components": [{"type": "Probe",
                     "fields": {"target": "Pads/Pad/Hidden", "targets": ["Pads", "Block", null],
                                "camera": "Main Camera", "renderer": "Pads/Pad",
                                "clip": "audio/kick.wav", "count": 7}}]}
  ],
  "templates": [
    {"name": "Block", "position": [5, 5, 0],
     "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/block.png"}},
                    {"type": "Probe", "fields": {"target": "Block/Face", "count": 2}}],
     "children": [{"name": "Face"}]}
  ]
})";

// Allows a difference below 0.00001 per component, because a turn by 90 degrees in floats does not
// give exact zeros and ones.
bool near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}

TEST_F(SceneFixture, LoadsObjectsHierarchyAndFields) {
    addScene("pads", kPadsScene);
    ASSERT_TRUE(load("pads"));
    ASSERT_TRUE(errors().empty()) << errors().front();

    SceneObject* camera = find("Main Camera");
    SceneObject* pads = find("Pads");
    // Its local x of 0.5 is scaled by 2 to 1, turned by 90 degrees from x onto y, and moved by (1,
    // 2, 0), hence the world position (1, 3, 0) expected below.
    SceneObject* pad = find("Pads/Pad");
    SceneObject* hidden = find("Pads/Pad/Hidden");
    SceneObject* manager = find("GameManager");
    ASSERT_TRUE(camera && pads && pad && hidden && manager);

    EXPECT_TRUE(near(camera->transform().localPosition(), {0, 0, -10}));
    EXPECT_TRUE(near(pads->transform().localEulerAngles(), {0, 0, 90}));
    EXPECT_TRUE(near(pads->transform().localScale(), {2, 2, 1}));
    // Local poses are as written: the child's world position follows the
    // parent's rotation and scale.
    EXPECT_TRUE(near(pad->transform().position(), {1, 3, 0}));
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(pad->activeInHierarchy());

    ASSERT_NE(camera->getComponent<Camera>(), nullptr);
    EXPECT_FLOAT_EQ(camera->getComponent<Camera>()->orthographicSize, 4.8f);
    EXPECT_EQ(camera->getComponent<Camera>()->backgroundColour, (Colour{0, 0, 0, 1}));
    EXPECT_EQ(world().mainCamera(), camera->getComponent<Camera>());

    auto* renderer = pad->getComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sprite->path, "sprites/pad.png");
    EXPECT_EQ(renderer->sortingLayerName(), "Pads");
    EXPECT_EQ(renderer->sortingLayer(), 1);
    EXPECT_EQ(renderer->sortingOrder, 3);
    EXPECT_EQ(renderer->colour, (Colour{1, 0.5f, 0, 1}));
    auto* audio = pad->getComponent<AudioSource>();
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(audio->volume, 0.8f);
    EXPECT_FALSE(audio->enabled());
    EXPECT_FALSE(audio->isActiveAndEnabled());

    auto* probe = manager->getComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->target.get(), hidden);
    ASSERT_EQ(probe->targets.size(), 3u);
    EXPECT_EQ(probe->targets[0].get(), pads);
    // No scene object here is named Block, so the reference must have reached the template.
    ASSERT_NE(probe->targets[1].get(), nullptr);
    EXPECT_EQ(probe->targets[1]->name(), "Block");
    // A null entry keeps its place in the list as an empty reference, so indexes match the file.
    EXPECT_TRUE(probe->targets[2].isNone());
    EXPECT_EQ(probe->camera.get(), camera->getComponent<Camera>());
    EXPECT_EQ(probe->renderer.get(), renderer);
    EXPECT_EQ(probe->clip->path, "audio/kick.wav");
    // Handlers run once the whole scene is set.
    EXPECT_EQ(probe->creations, 1);
    EXPECT_EQ(probe->countWhenCreated, 7);
}

TEST_F(SceneFixture, FieldsWriteBackWhatTheFileSays) {
    addScene("pads", kPadsScene);
    ASSERT_TRUE(load("pads"));

    // The component index follows the order in the file. The written form can differ from the
    // file: colours come back as objects with alpha, and fieldOfView, which the file leaves out,
    // gives its default of 60. References come back as object paths, even where the field holds a
    // component.
    struct Case {
        const char* object;
        std::size_t component;
        const char* field;
        const char* written;
    };
    const Case cases[] = {
        {"Main Camera", 0, "orthographicSize", "4.8"},
        {"Main Camera", 0, "backgroundColour", R"({"r": 0, "g": 0, "b": 0, "a": 1})"},
        {"Main Camera", 0, "fieldOfView", "60"},
        {"Pads/Pad", 0, "sprite", R"("sprites/pad.png")"},
        {"Pads/Pad", 0, "sortingLayerName", R"("Pads")"},
        {"Pads/Pad", 0, "sortingOrder", "3"},
        {"Pads/Pad", 0, "colour", R"({"r": 1, "g": 0.5, "b": 0, "a": 1})"},
        {"Pads/Pad", 1, "volume", "0.8"},
        {"GameManager", 0, "target", R"("Pads/Pad/Hidden")"},
        {"GameManager", 0, "targets", R"(["Pads", "Block", null])"},
        {"GameManager", 0, "camera", R"("Main Camera")"},
        {"GameManager", 0, "renderer", R"("Pads/Pad")"},
        {"GameManager", 0, "clip", R"("audio/kick.wav")"},
        {"GameManager", 0, "count", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + c.field);
        SceneObject* object = find(c.object);
        ASSERT_NE(object, nullptr);
        ASSERT_LT(c.component, object->components().size());
        const Component& component = *object->components()[c.component];
        const RegisteredType* type = registry_.find(component.type());
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->field(c.field), nullptr);
        EXPECT_EQ(type->field(c.field)->write(component), json::parse(c.written));
    }
}

TEST_F(SceneFixture, TemplatesOutliveSceneLoadsAndClone) {
    addScene("pads", kPadsScene);
    addScene("other", R"({"objects": [{"name": "Elsewhere"}]})");
    ASSERT_TRUE(load("pads"));
    // Held across the loads below, to show that the template itself survives and not merely
    // another object of the same name.
    ObjectRef block = find("GameManager")->getComponent<Probe>()->targets[1];
    ASSERT_TRUE(block);
    // The template is switched on itself but lies under an inactive holder, which keeps it
    // inactive. A clone placed elsewhere needs no switching on.
    EXPECT_FALSE(block->activeInHierarchy());
    EXPECT_TRUE(block->activeSelf());
    Transform* templates = block->transform().parent();
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(templates->object().name(), "(templates)");
    EXPECT_FALSE(templates->object().activeSelf());
    // A template is never created: its handlers belong to its clones.
    EXPECT_EQ(block->getComponent<Probe>()->creations, 0);
    EXPECT_EQ(block->getComponent<Probe>()->target->name(), "Face");

    ASSERT_TRUE(load("other"));
    EXPECT_EQ(find("GameManager"), nullptr);
    EXPECT_NE(find("Elsewhere"), nullptr);
    ASSERT_TRUE(block);

    // Loading the same file again must reuse the template: the new Probe refers to the same Block,
    // and the holder still has one child, not two.
    ASSERT_TRUE(load("pads"));
    EXPECT_EQ(find("GameManager")->getComponent<Probe>()->targets[1], block);
    EXPECT_EQ(templates->children().size(), 1u);
    EXPECT_TRUE(errors().empty());

    // The given position replaces the template's own (5, 5, 0). The clone is not under the
    // inactive holder, so it is created, and its handler sees the template's count of 2.
    ObjectRef copy = world().clone(*block, {1, 2, 3});
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_TRUE(near(copy->transform().position(), {1, 2, 3}));
    auto* probe = copy->getComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->creations, 1);
    EXPECT_EQ(probe->countWhenCreated, 2);
    EXPECT_EQ(copy->getComponent<SpriteRenderer>()->sprite->path, "sprites/block.png");
    ASSERT_EQ(copy->transform().children().size(), 1u);
    EXPECT_EQ(copy->transform().children()[0]->object().name(), "Face");
}

TEST_F(SceneFixture, ObjectsPlacedByParentPathMayChain) {
    // Listed against the order of placing: the path Root/Branch does not exist until Branch is
    // under Root, so Leaf depends on two objects that follow it in the file.
    addScene("chain", R"({"objects": [
        {"name": "Leaf", "parent": "Root/Branch"},
        {"name": "Branch", "parent": "Root"},
        {"name": "Root", "children": [{"name": "Twig"}]}]})");
    ASSERT_TRUE(load("chain"));
    EXPECT_TRUE(errors().empty());
    SceneObject* root = find("Root");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->transform().children().size(), 2u);
    // The nested child comes first, and the object placed by path is added after it.
    EXPECT_EQ(root->transform().children()[0]->object().name(), "Twig");
    EXPECT_EQ(root->transform().children()[1]->object().name(), "Branch");
    EXPECT_NE(find("Root/Branch/Leaf"), nullptr);
}

TEST_F(SceneFixture, RepeatedNamesAreFineWhereNoPathUsesThem) {
    // Three objects are named Pad, two of them at the root, so the path Pad would be ambiguous.
    // The one reference uses Pads/Pad, which has a single match, so the repeated name is no error.
    addScene("pads", R"({"objects": [
        {"name": "Pad", "children": [{"name": "Glow"}]}, {"name": "Pad"},
        {"name": "Pads", "children": [{"name": "Pad"}]},
        {"name": "Probe", "components": [{"type": "Probe", "fields": {"target": "Pads/Pad"}}]}]})");
    ASSERT_TRUE(load("pads"));
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(find("Probe")->getComponent<Probe>()->target.get(), find("Pads/Pad"));
}

}  // namespace
}  // namespace beatpad::testing
