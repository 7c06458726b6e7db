/*
 * Follows the X server's visibility notices for the window: watch() asks for them, and note()
 * turns each into the covered flag.
 */
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/sdl/window_cover.h"

namespace beatpad {

void WindowCover::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
        return;
    }
    // SDL's own selection stays; visibility changes are added to it.
    XSelectInput(info.info.x11.display, info.info.x11.window,
                 attributes.your_event_mask | VisibilityChangeMask);
    XFlush(info.info.x11.display);
    // SDL leaves these raw window system events switched off by default, and note() gets its
    // VisibilityNotify only through them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool WindowCover::note(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != VisibilityNotify) {
        return false;
    }
    // Read before the update, so that going from fully obscured to partly visible returns true,
    // but partly to fully visible does not.
    const bool wasCovered = covered_;
    covered_ = x.xvisibility.state == VisibilityFullyObscured;
    return wasCovered && !covered_;
}

}  // namespace beatpad
