/*
 * Measures time as differences of SDL's counter divided by its frequency, with last_ marking where
 * the current frame began.
 */
#include "main/beatpad/frame_clock.h"

#include <SDL.h>

namespace beatpad {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

FrameClock::FrameClock()
    : frequency_(SDL_GetPerformanceFrequency()), last_(SDL_GetPerformanceCounter()) {}

double FrameClock::lap() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - last_) / static_cast<double>(frequency_);
    last_ = now;
    return seconds;
}

// Leaves last_ alone, so the next lap includes the time slept.
void FrameClock::pace() const {
    double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - last_) / static_cast<double>(frequency_);
    // After 10 ms of work about 6.67 ms are left, which the cast cuts to 6. The test keeps a
    // negative remainder from reaching the unsigned cast.
    if (spent < kFrameSeconds) {
        SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
}

}  // namespace beatpad
