/*
 * Replays the queued script events into the input state in the order they were queued.
 */
#include "platform/headless/scripted_input.h"

#include "platform/input_state.h"

namespace beatpad {

void ScriptedInput::feed(InputState& input) {
    for (const Event& e : events_) {
        switch (e.kind) {
            case Kind::KeyDown:
                input.pressKey(e.key);
                break;
            case Kind::KeyUp:
                input.releaseKey(e.key);
                break;
            case Kind::PointerDown:
                // The queue has no event for moving alone, so a press brings the pointer to its
                // point first.
                input.movePointer(e.position);
                input.pressPointer(e.position);
                break;
            case Kind::PointerUp:
                input.releasePointer(e.position);
                break;
        }
    }
    // Without this the next frame would get the same events again.
    events_.clear();
}

}  // namespace beatpad
