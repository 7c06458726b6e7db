#pragma once

namespace beatpad {

// Another program can destroy the window (a window manager's kill, xdotool
// windowclose). The window system then answers the next request on it with an
// error, which by default ends the process. Once watched, such an error is
// noted instead, so the app can quit as when its window is closed. SDL puts
// its own handler back when it remakes the window's frame buffer, so this is
// called again before every round of events and before the window goes.
void watchForLostWindow();
bool windowLost();

}  // namespace beatpad
