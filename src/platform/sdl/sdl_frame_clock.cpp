#include "platform/sdl/sdl_frame_clock.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/sdl_event_pump.h"

namespace beatpad {

SdlFrameClock::SdlFrameClock()
    : frequency_(SDL_GetPerformanceFrequency()), last_(SDL_GetPerformanceCounter()) {}

double SdlFrameClock::lap() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - last_) / static_cast<double>(frequency_);
    last_ = now;
    return seconds;
}

void SdlFrameClock::waitForNextFrame(SdlEventPump& pump, double periodSeconds) const {
    auto period = static_cast<std::uint64_t>(periodSeconds * static_cast<double>(frequency_));
    std::uint64_t due = last_ + period;
    for (;;) {
        std::uint64_t now = SDL_GetPerformanceCounter();
        if (now >= due) {
            return;
        }
        // Whole milliseconds, rounded up, so the frame never starts early;
        // the last part of a millisecond is not worth another wake-up.
        double left = static_cast<double>(due - now) / static_cast<double>(frequency_);
        int milliseconds = static_cast<int>(std::ceil(left * 1000.0));
        if (pump.wait(milliseconds)) {
            return;
        }
    }
}

}  // namespace beatpad
