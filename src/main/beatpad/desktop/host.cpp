/*
 * Gives the desktop's answers to the host questions, where the frame loop is a plain blocking
 * loop.
 */
#include "main/beatpad/host.h"

#include <cstdlib>

namespace beatpad {

bool hostHasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as no display.
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

bool hostWarmsAssets() {
    return false;
}

bool hostHasKeyboard() {
    return true;
}

void offerToHost(World&, const BackEnd&) {}

void keepForFrameLoop(std::shared_ptr<void>) {}

// Only frame and pace are used here; the frame that returns false ends the loop without a last
// wait.
void runFrameLoop(const FrameLoop& loop) {
    while (loop.frame()) {
        loop.pace();
    }
}

}  // namespace beatpad
