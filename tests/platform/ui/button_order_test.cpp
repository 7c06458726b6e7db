/*
 * Tests which button a pointer reaches when sprites overlap. Each case builds its own scene at the
 * view's centre, and one shared test body asks buttonUnderPointer for the result and compares
 * names. The cases cover sorting layer, then sorting order, then place in the hierarchy, and then
 * which sprites stop the pointer and which let it through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/pointer_blocker.h"
#include "platform/ui/pointer_target.h"
#include "support/ui_scene.h"

namespace beatpad {
namespace {

using testing::kCentre;
using testing::UiScene;

// Builds overlapping sprites at the view's centre; the expected answer is the
// name of the button a press there reaches, or "" for none.
struct OrderCase {
    const char* name;
    // Runs once on an empty scene of its own, so the order of calls inside it fixes both creation
    // order and root order.
    std::function<void(UiScene&)> build;
    const char* reached;
};

class ButtonOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ButtonOrder, APressReachesOnlyTheTopmostSpriteThatCatchesThePointer) {
    UiScene scene;
    GetParam().build(scene);
    // The lookup is called directly, with no press and no frame processed. A null result stands
    // for the empty name, which covers both an empty spot and a covered button.
    Button* reached = buttonUnderPointer(scene.world, kCentre);
    EXPECT_EQ(reached != nullptr ? reached->object().name() : "", GetParam().reached);
}

// Sets layer and order together, so leaving out the layer puts the sprite on "Default" even if it
// was elsewhere. Returns the same sprite, so calls can be nested.
SpriteRenderer& withOrder(SpriteRenderer& s, int order, const char* layer = "Default") {
    s.sortingOrder = order;
    s.setSortingLayerName(layer);
    return s;
}

// Dereferences the hit area, so the button must have a sprite.
SpriteRenderer& spriteOf(Button& b) {
    return *b.hitArea();
}

// Sprites placed here lie under kCentre and so overlap the buttons made without a position.
constexpr glm::vec3 kAt{0.0f, 0.0f, 10.0f};

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonOrder,
    ::testing::Values(OrderCase{"HigherSortingOrderWins",
                                [](UiScene& s) {
                                    // A is made first and would lose a tie to B, so only its
                                    // higher order can make it win.
                                    withOrder(spriteOf(s.button("A")), 1);
                                    withOrder(spriteOf(s.button("B")), 0);
                                },
                                "A"},
                      OrderCase{"LayerBeatsOrder",
                                [](UiScene& s) {
                                    // Order counts only within one layer: B's 9 does not lift it
                                    // above A's 0 on "UI".
                                    withOrder(spriteOf(s.button("A")), 0, "UI");
                                    withOrder(spriteOf(s.button("B")), 9);
                                },
                                "A"},
                      OrderCase{"OnATieTheLaterRootWins",
                                [](UiScene& s) {
                                    s.button("A");
                                    s.button("B");
                                },
                                "B"},
                      OrderCase{"OnATieHierarchyOrderNotCreationOrderDecides",
                                [](UiScene& s) {
                                    Button& first = s.button("First root");
                                    s.button("Second root");
                                    // Made last, but walked before the second root: first root,
                                    // its child, second root. Creation order would pick the child,
                                    // hierarchy order picks the second root.
                                    s.button("Child of the first", kAt, &first.transform());
                                },
                                "Second root"},
                      OrderCase{"ABlockerAboveCovers",
                                [](UiScene& s) {
                                    s.button("A");
                                    SpriteRenderer& panel = withOrder(s.sprite("Panel", kAt), 1);
                                    // The panel is no button, so the pointer stops there and
                                    // nothing is reached, rather than A underneath.
                                    panel.object().addComponent<PointerBlocker>();
                                },
                                ""},
                      OrderCase{"ABlockerBelowDoesNotCover",
                                [](UiScene& s) {
                                    s.button("A");
                                    // Order -1 puts the panel under the button's order 0, where
                                    // its blocker has no effect.
                                    SpriteRenderer& panel = withOrder(s.sprite("Panel", kAt), -1);
                                    panel.object().addComponent<PointerBlocker>();
                                },
                                "A"},
                      OrderCase{"ADisabledBlockerDoesNotCover",
                                [](UiScene& s) {
                                    s.button("A");
                                    SpriteRenderer& panel = withOrder(s.sprite("Panel", kAt), 1);
                                    // With its blocker disabled the panel counts as a plain
                                    // sprite, although it is still drawn above A.
                                    panel.object().addComponent<PointerBlocker>().setEnabled(false);
                                },
                                "A"},
                      OrderCase{"APlainSpriteAboveLetsThePointerThrough",
                                [](UiScene& s) {
                                    s.button("A");
                                    // The same arrangement as the covering panel but without a
                                    // blocker. Within one layer a plain sprite does not catch the
                                    // pointer, so labels can sit on buttons.
                                    withOrder(s.sprite("Label", kAt), 1);
                                },
                                "A"},
                      OrderCase{"AnySpriteOnAHigherLayerCovers",
                                [](UiScene& s) {
                                    withOrder(spriteOf(s.button("A")), 5, "UI");
                                    // A sprite on a layer above the button's covers it without any
                                    // blocker. The orders, -5 against 5, point the other way to
                                    // show that the layer alone decides.
                                    withOrder(s.sprite("Transition block", kAt), -5, "Top");
                                },
                                ""},
                      OrderCase{"APlainSpriteOnALowerLayerDoesNotCover",
                                [](UiScene& s) {
                                    withOrder(spriteOf(s.button("A")), 0, "UI");
                                    // The reverse: order 9 on a lower layer does not cover a
                                    // button on "UI".
                                    withOrder(s.sprite("Background", kAt), 9, "Default");
                                },
                                "A"},
                      OrderCase{"OnATieTheLaterRootWinsEvenInAReusedSlot",
                                [](UiScene& s) {
                                    // Made before A and then destroyed, so that B takes over a
                                    // slot older than A's. Ties settled by slot would pick A; B
                                    // must win as the later root.
                                    SceneObject& gone = *s.world.createObject("Gone");
                                    s.button("A");
                                    s.world.destroy(&gone);
                                    s.world.runFrame(0.0);
                                    s.button("B");
                                },
                                "B"},
                      OrderCase{"ASwitchedOffButtonAboveCovers",
                                [](UiScene& s) {
                                    s.button("A");
                                    // A button that is not interactable still catches the pointer.
                                    // It is not reported itself, and A below it is not reached
                                    // either.
                                    s.button("B").interactable = false;
                                },
                                ""},
                      OrderCase{"ADisabledButtonAboveCovers",
                                [](UiScene& s) {
                                    s.button("A");
                                    // Disabling a button keeps it covering, unlike disabling a
                                    // blocker, which lets the pointer through.
                                    s.button("B").setEnabled(false);
                                },
                                ""},
                      OrderCase{"AHiddenButtonAboveDoesNotCover",
                                [](UiScene& s) {
                                    s.button("A");
                                    // Here the whole object is inactive, its sprite included, so
                                    // nothing is left to catch the pointer.
                                    s.button("B").object().setActive(false);
                                },
                                "A"},
                      OrderCase{"AButtonWhoseSpriteIsOffDoesNotCover",
                                [](UiScene& s) {
                                    s.button("A");
                                    // The button itself stays enabled; without its sprite it has
                                    // no area to hit.
                                    spriteOf(s.button("B")).setEnabled(false);
                                },
                                "A"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad
