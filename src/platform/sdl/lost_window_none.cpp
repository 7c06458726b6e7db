#include "platform/sdl/lost_window.h"

namespace beatpad {

// Without X11 the window system reports a destroyed window as a close.
void watchForLostWindow() {}

bool windowLost() {
    return false;
}

}  // namespace beatpad
