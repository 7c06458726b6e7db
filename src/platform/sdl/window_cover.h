#pragma once

#include <SDL.h>

namespace beatpad {

// Whether the window lies wholly under other windows, where the window
// system says so (X11 without a compositor does; elsewhere the window is
// never taken for covered). A covered window shows nothing drawn into it.
class WindowCover {
  public:
    // Asks the window system to report changes of what of the window can be
    // seen. Once the window has its renderer: making one can remake the
    // window underneath.
    void watch(SDL_Window* window);
    // Takes note of an event; true when it uncovered the window, which then
    // needs drawing whole.
    bool note(const SDL_Event& event);
    bool covered() const { return covered_; }

  private:
    bool covered_ = false;
};

}  // namespace beatpad
