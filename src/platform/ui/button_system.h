#pragma once

#include <vector>

#include "platform/input_state.h"
#include "platform/object_ref.h"

namespace beatpad {

class Button;
class ComponentRegistry;
class World;

// Turns the pointer and key events of a frame into presses and clicks. Each
// pointer presses the button under it when it goes down, and clicks it when
// it goes up over the same button, which must still react then; a button
// that fires on press runs its bindings at the press. A key runs the topmost
// button that has it and that a pointer at the button's centre would reach.
// Runs after input is polled and before the frame's handlers.
class ButtonSystem {
  public:
    explicit ButtonSystem(const ComponentRegistry& registry) : registry_(registry) {}

    void process(World& world);

  private:
    struct Press {
        PointerId pointer;
        ComponentRef<Button> button;
    };

    void pointerDown(World& world, const PointerEvent& event);
    void pointerUp(World& world, const PointerEvent& event);
    void keyDown(World& world, KeyCode key);
    void fire(World& world, Button& button);
    bool heldByAnother(const Button& button) const;

    const ComponentRegistry& registry_;
    std::vector<Press> presses_;
};

}  // namespace beatpad
