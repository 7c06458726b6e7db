/*
 * Installs an Xlib error handler that records errors about a missing window in a flag and passes
 * the rest to the handler it displaced; nothing here clears the flag, so a loss stays noted.
 */
#include <X11/Xlib.h>

#include <atomic>
#include <string_view>

#include "platform/sdl/lost_window.h"

namespace beatpad {
namespace {

std::atomic<bool> lost{false};
XErrorHandler previous = nullptr;

// The core errors and the extensions' own (GLXBadDrawable, GLXBadWindow)
// that a request on a destroyed window meets.
bool aboutAMissingWindow(Display* display, const XErrorEvent& error) {
    if (error.error_code == BadWindow || error.error_code == BadDrawable) {
        return true;
    }
    char text[128] = {};
    XGetErrorText(display, error.error_code, text, sizeof text);
    std::string_view name(text);
    return name.ends_with("BadDrawable") || name.ends_with("BadWindow");
}

int noteLostWindow(Display* display, XErrorEvent* error) {
    if (aboutAMissingWindow(display, *error)) {
        lost = true;
        return 0;
    }
    return previous != nullptr ? previous(display, error) : 0;
}

}  // namespace

void watchForLostWindow() {
    XErrorHandler old = XSetErrorHandler(noteLostWindow);
    // On a repeated call Xlib may hand back noteLostWindow itself; kept as previous, it would call
    // itself without end.
    if (old != noteLostWindow) {
        previous = old;
    }
}

bool windowLost() {
    return lost;
}

}  // namespace beatpad
