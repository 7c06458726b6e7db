/*
 * Asks about the keyboard every frame, since the answer can change after the start, and sets the
 * drawing only when its state differs.
 */
#include "app/shown_with_keyboard.h"

#include "platform/input_state.h"
#include "platform/renderable.h"
#include "platform/scene_object.h"
#include "platform/world.h"

namespace beatpad {

void ShownWithKeyboard::onFrame() {
    Renderable* drawing = object().getComponent<Renderable>();
    const bool shown = world().input().keyboardKnown();
    if (drawing != nullptr && drawing->enabled() != shown) {
        drawing->setEnabled(shown);
    }
}

}  // namespace beatpad
