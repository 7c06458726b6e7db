/*
 * Checks which of two overlapping quads ends up on top by looking at the colour of the centre
 * pixel. The parameterised cases show the order of the rules: the sorting layer decides first,
 * then the order within it, then the place in the hierarchy. The remaining tests leave layer and
 * order alone and change parents, to show that the hierarchy counts rather than the order of
 * creation.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "headless_view.h"

namespace beatpad {
namespace {

using testing::HeadlessView;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::near;
using testing::sdl;

struct Layering {
    const char* name;
    // A layer name, resolved against the list in the view's world, where Top comes after Default
    // and so is drawn over it.
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    // True when red, the quad made first, must be seen at the centre.
    bool firstOnTop;
    friend void PrintTo(const Layering& c, std::ostream* os) { *os << c.name; }
};

class SortOrderTest : public ::testing::TestWithParam<Layering> {};

// Two overlapping quads, red made first and green second.
TEST_P(SortOrderTest, DecidesWhichOverlappingQuadIsSeen) {
    const Layering& l = GetParam();
    HeadlessView view;
    SpriteRenderer& first = view.addQuad("First", kRed);
    first.setSortingLayerName(l.firstLayer);
    first.sortingOrder = l.firstOrder;
    SpriteRenderer& second = view.addQuad("Second", kGreen);
    second.setSortingLayerName(l.secondLayer);
    second.sortingOrder = l.secondOrder;
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(l.firstOnTop ? kRed : kGreen)));
}

// A layer outweighs any order: Top at -5 covers Default at 100. A name the world doesn't know
// counts as the first layer, so Top covers it as well.
INSTANTIATE_TEST_SUITE_P(
    HeadlessRender, SortOrderTest,
    ::testing::Values(Layering{"LaterInHierarchyOnTop", "Default", 0, "Default", 0, false},
                      Layering{"TopLayerMadeFirst", "Top", 0, "Default", 0, true},
                      Layering{"TopLayerMadeSecond", "Default", 0, "Top", 0, false},
                      Layering{"LayerBeatsOrder", "Top", -5, "Default", 100, true},
                      Layering{"HigherOrderMadeFirst", "Default", 1, "Default", 0, true},
                      Layering{"NegativeOrderBelow", "Default", 0, "Default", -1, true},
                      Layering{"UnknownLayerIsTheFirst", "Top", 0, "NoSuchLayer", 0, true}),
    [](const auto& info) { return info.param.name; });

TEST(HeadlessRender, ChildDrawsOverItsParentMadeLater) {
    HeadlessView view;
    SpriteRenderer& child = view.addQuad("Child", kGreen);
    SpriteRenderer& parent = view.addQuad("Parent", kRed);
    // By creation the red quad would be drawn last and cover the green one. As a child, green
    // comes after its parent in the hierarchy and so lands on top.
    child.transform().setParent(&parent.transform());
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(kGreen)));
}

TEST(HeadlessRender, ReparentingMovesAnObjectInTheHierarchyOrder) {
    HeadlessView view;
    SpriteRenderer& first = view.addQuad("First", kRed);
    // Five units are 480 pixels to the right, past the view's edge at 270, so the holder's own
    // quad never covers the sampled centre.
    SpriteRenderer& holder = view.addQuad("Holder", kBlue, {5.0f, 0.0f, 0.0f});
    view.addQuad("Second", kGreen);
    ASSERT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(kGreen)));
    // The holder was made before Second, so under it First still comes first.
    first.transform().setParent(&holder.transform());
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(kGreen)));
    // Under Second it comes after Second.
    first.transform().setParent(&view.world.findActiveObject("Second")->transform());
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(kRed)));
}

TEST(HeadlessRender, SiblingsDrawInTheirParentsOrder) {
    HeadlessView view;
    SceneObject& parent = *view.world.createObject("Parent");
    // Both children share one position, so the centre shows whichever comes later among the
    // parent's children.
    SpriteRenderer& a = view.addQuad("A", kRed, {}, &parent.transform());
    view.addQuad("B", kGreen, {}, &parent.transform());
    ASSERT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(kGreen)));
    // Taking A out and putting it back makes it the last child.
    a.transform().setParent(nullptr);
    // Now the order is B, A. Creation order is unchanged, so red shows only if drawing follows the
    // current list of children.
    a.transform().setParent(&parent.transform());
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(kRed)));
}

}  // namespace
}  // namespace beatpad
