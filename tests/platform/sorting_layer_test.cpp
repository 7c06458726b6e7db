/*
 * Checks how a renderable's sorting layer name turns into an index in its world's list of layers.
 * The name is stored as given and the index is looked up from it, so a name that isn't in the list
 * survives while the index falls back to 0. Sprites and labels are both used, since they share
 * this behaviour.
 */
#include <gtest/gtest.h>

#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/text_label.h"
#include "platform/world.h"

namespace beatpad {
namespace {

WorldSettings layers(std::vector<std::string> names) {
    WorldSettings settings;
    settings.sortingLayers = std::move(names);
    return settings;
}

TEST(SortingLayerTest, NameSelectsTheWorldsLayer) {
    World world(layers({"Default", "Pads", "Top"}));
    auto& sprite = world.createObject("Sprite")->addComponent<SpriteRenderer>();
    // Without a name being set, a new renderable reports the first layer.
    EXPECT_EQ(sprite.sortingLayerName(), "Default");
    EXPECT_EQ(sprite.sortingLayer(), 0);
    sprite.setSortingLayerName("Top");
    EXPECT_EQ(sprite.sortingLayerName(), "Top");
    EXPECT_EQ(sprite.sortingLayer(), 2);
    sprite.setSortingLayerName("Pads");
    EXPECT_EQ(sprite.sortingLayerName(), "Pads");
    EXPECT_EQ(sprite.sortingLayer(), 1);
}

TEST(SortingLayerTest, UnknownNameIsKeptAndDrawsOnTheFirstLayer) {
    World world(layers({"Default", "Pads"}));
    auto& label = world.createObject("Label")->addComponent<TextLabel>();
    label.setSortingLayerName("Nowhere");
    EXPECT_EQ(label.sortingLayerName(), "Nowhere");
    EXPECT_EQ(label.sortingLayer(), 0);
}

TEST(SortingLayerTest, CloneKeepsTheName) {
    World world(layers({"Default", "Pads"}));
    ObjectRef original = world.createObject("Sprite");
    original->addComponent<SpriteRenderer>().setSortingLayerName("Pads");
    // The copy must carry the name and also have it resolved: an index left at 0 would draw it on
    // Default.
    ObjectRef copy = world.clone(*original, glm::vec3(0.0f));
    auto* renderer = copy->getComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingLayerName(), "Pads");
    EXPECT_EQ(renderer->sortingLayer(), 1);
}

TEST(SortingLayerTest, EnablingResolvesTheNameInTheRenderablesWorld) {
    World first(layers({"Default", "Pads"}));
    auto& sprite = first.createObject("Sprite")->addComponent<SpriteRenderer>();
    sprite.setSortingLayerName("Top");
    EXPECT_EQ(sprite.sortingLayer(), 0);
    // The same name has index 2 in this world and isn't known in the first. If layers were kept in
    // one place for all worlds, this one would replace the first world's list.
    World second(layers({"Default", "Pads", "Top"}));
    auto& other = second.createObject("Other")->addComponent<SpriteRenderer>();
    other.setSortingLayerName("Top");
    EXPECT_EQ(other.sortingLayer(), 2);
    // Enabled again, the first renderable looks its name up in its own world.
    sprite.setEnabled(false);
    // Enabling looks the name up again, and the result must still be 0, not the 2 that the second
    // world would give.
    sprite.setEnabled(true);
    EXPECT_EQ(sprite.sortingLayerName(), "Top");
    EXPECT_EQ(sprite.sortingLayer(), 0);
}

}  // namespace
}  // namespace beatpad
