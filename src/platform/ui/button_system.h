#pragma once

#include "platform/object_ref.h"

namespace beatpad {

class Button;
class ComponentRegistry;
class InputState;
class World;

// Turns the pointer events of a frame into presses and clicks. A press goes
// to the button under the pointer when it goes down; a click happens when the
// pointer goes up over the same button, which must still react then. Runs
// after input is polled and before the frame's handlers.
class ButtonSystem {
  public:
    explicit ButtonSystem(const ComponentRegistry& registry) : registry_(registry) {}

    void process(World& world);

  private:
    void pointerDown(World& world, const InputState& input);
    void pointerUp(World& world, const InputState& input);

    const ComponentRegistry& registry_;
    ComponentRef<Button> pressed_;
};

}  // namespace beatpad
