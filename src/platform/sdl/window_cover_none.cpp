/*
 * Never reports the window as covered or uncovered, whatever events arrive.
 */
#include "platform/sdl/window_cover.h"

namespace beatpad {

void WindowCover::watch(SDL_Window*) {}

bool WindowCover::note(const SDL_Event&) {
    return false;
}

}  // namespace beatpad
