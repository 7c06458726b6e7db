/*
 * Sets the world's time scale from held keys; a scale stays after its key is released, since
 * nothing here sets it back.
 */
#include "app/time_scale_keys.h"

#include "platform/input_state.h"
#include "platform/world.h"

namespace beatpad {

void TimeScaleKeys::onFrame() {
    const InputState& input = world().input();
    if (input.isHeld(KeyCode::Q)) {
        world().setTimeScale(0.0f);
    }
    if (input.isHeld(KeyCode::W)) {
        world().setTimeScale(0.3f);
    }
    if (input.isHeld(KeyCode::E)) {
        world().setTimeScale(1.0f);
    }
}

}  // namespace beatpad
