/*
 * Darkens the button's sprite while it is held and restores the colour on release; disabling the
 * button counts as a release, so it does not stay dark.
 */
#include "platform/ui/button.h"

#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"

namespace beatpad {
namespace {

constexpr float kPressedShade = 0.75f;

}  // namespace

SpriteRenderer* Button::hitArea() const {
    return object().getComponent<SpriteRenderer>();
}

void Button::setPressed(bool pressed) {
    // A repeated press would otherwise save the darkened colour as the released one and shade it
    // again, taking 1.0 to 0.75 and then 0.5625.
    if (pressed == pressed_) {
        return;
    }
    pressed_ = pressed;
    SpriteRenderer* sprite = hitArea();
    if (sprite == nullptr) {
        return;
    }
    if (pressed) {
        releasedColour_ = sprite->colour;
        pressedColour_ = {sprite->colour.r * kPressedShade, sprite->colour.g * kPressedShade,
                          sprite->colour.b * kPressedShade, sprite->colour.a};
        sprite->colour = pressedColour_;
        return;
    }
    // A sprite that something else recoloured while it was held keeps that colour.
    if (sprite->colour == pressedColour_) {
        sprite->colour = releasedColour_;
    }
}

void Button::onDisable() {
    setPressed(false);
}

}  // namespace beatpad
