#include "platform/ui/button_system.h"

#include <string>
#include <vector>

#include "platform/input_state.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_target.h"
#include "platform/world.h"

namespace beatpad {

void ButtonSystem::process(World& world) {
    const InputState& input = world.input();
    bool down = input.pointerWentDown();
    bool up = input.pointerWentUp();
    // Both in one frame: a pointer still held at the end went up first.
    if (down && up && input.pointerHeld()) {
        pointerUp(world, input);
        pointerDown(world, input);
        return;
    }
    if (down) {
        pointerDown(world, input);
    }
    if (up) {
        pointerUp(world, input);
    }
}

void ButtonSystem::pointerDown(World& world, const InputState& input) {
    if (Button* previous = pressed_.get()) {
        previous->setPressed(false);
    }
    Button* button = buttonUnderPointer(world, input.pointerPosition());
    pressed_ = ComponentRef<Button>(button);
    if (button != nullptr) {
        button->setPressed(true);
    }
}

void ButtonSystem::pointerUp(World& world, const InputState& input) {
    Button* button = pressed_.get();
    pressed_.reset();
    // A button disabled while held has let go of its press already.
    if (button == nullptr || !button->pressed()) {
        return;
    }
    button->setPressed(false);
    if (buttonUnderPointer(world, input.pointerPosition()) != button) {
        return;
    }
    // A handler may rename the button or replace its bindings: run copies.
    std::vector<ClickBinding> bindings = button->bindings;
    std::string name = button->object().name();
    runClickBindings(world, registry_, bindings, name);
}

}  // namespace beatpad
