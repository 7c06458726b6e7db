/*
 * Checks that a text hint stays hidden until the input state knows of a keyboard, whether noted by
 * the host before the start or learnt from a first key press.
 */
#include <gtest/gtest.h>

#include "app/shown_with_keyboard.h"
#include "app_scene.h"
#include "platform/text_label.h"

namespace beatpad {
namespace {

using testing::AppScene;

struct KeyHint : AppScene {
    explicit KeyHint(bool hostHasKeyboard) {
        withTransitioner = false;
        if (hostHasKeyboard) {
            // Noted before start(), so the hint can be visible from the outset without waiting for
            // a key.
            world.input().noteKeyboard();
        }
        builders["Menu"] = [this](World& w) {
            ObjectRef hint = w.createObject("Hint");
            label = &hint->addComponent<TextLabel>();
            label->text = "Press T for the transition demo";
            hint->addComponent<ShownWithKeyboard>();
        };
        start();
    }
    TextLabel* label = nullptr;
};

TEST(ShownWithKeyboard, TheHintIsDrawnOnlyWhereThereIsAKeyboard) {
    KeyHint touchScreen(false);
    EXPECT_FALSE(touchScreen.label->isActiveAndEnabled()) << "hidden from the first frame";
    touchScreen.frame();
    EXPECT_FALSE(touchScreen.label->isActiveAndEnabled());

    KeyHint desktop(true);
    EXPECT_TRUE(desktop.label->isActiveAndEnabled());
}

TEST(ShownWithKeyboard, TheFirstKeyPressedShowsTheHintForGood) {
    KeyHint page(false);
    EXPECT_FALSE(page.label->isActiveAndEnabled());
    page.hold(KeyCode::Space);
    page.frame();
    EXPECT_TRUE(page.label->isActiveAndEnabled()) << "a key went down: there is a keyboard";
    page.release(KeyCode::Space);
    // Further frames after the release show that the hint depends on a keyboard having been
    // noticed, not on a key being down.
    page.frame();
    page.frame();
    EXPECT_TRUE(page.label->isActiveAndEnabled());
}

}  // namespace
}  // namespace beatpad
