/*
 * Plays a tap by itself and measures how long the sound takes to follow it. tap() fills the shared
 * tap_ and starts two SDL timers; their callbacks run on SDL's timer thread, queue the button
 * events and record the press time and the release in atomics that the other methods read. Times
 * are performance counter ticks, divided by frequency_ to give seconds.
 */
#include "platform/sdl/sdl_tap_device.h"

#include <cmath>

#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_video.h"

namespace beatpad {
namespace {

// Returns 0 because press() passes the result on to SDL, where 0 stops a timer from repeating.
Uint32 pushButton(Uint32 type, int x, int y, Uint32 window) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    return 0;
}

Uint32 milliseconds(double seconds) {
    return static_cast<Uint32>(std::lround(seconds * 1000.0));
}

}  // namespace

SdlTapDevice::SdlTapDevice(SdlAudioOutput& audio, const SdlVideo& video)
    : audio_(audio), video_(video), frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {
    if (video.window() != nullptr) {
        tap_.window = SDL_GetWindowID(video.window());
    }
}

SdlTapDevice::~SdlTapDevice() {
    // The callbacks hold a pointer to tap_, so the timers have to go before it does.
    for (SDL_TimerID timer : timers_) {
        SDL_RemoveTimer(timer);
    }
}

Uint32 SdlTapDevice::press(Uint32, void* tapPointer) {
    auto* tap = static_cast<Tap*>(tapPointer);
    // The time is taken before the push, so the measured delay includes the wait in the event
    // queue.
    tap->pressedAt = SDL_GetPerformanceCounter();
    return pushButton(SDL_MOUSEBUTTONDOWN, tap->x, tap->y, tap->window);
}

Uint32 SdlTapDevice::release(Uint32, void* tapPointer) {
    auto* tap = static_cast<Tap*>(tapPointer);
    pushButton(SDL_MOUSEBUTTONUP, tap->x, tap->y, tap->window);
    tap->released = true;
    return 0;
}

double SdlTapDevice::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_;
}

double SdlTapDevice::pressedAt() const {
    return static_cast<double>(tap_.pressedAt.load()) / frequency_;
}

void SdlTapDevice::tap(glm::vec2 viewPoint, double delaySeconds, double holdSeconds,
                       bool watchForSound) {
    glm::ivec2 at = video_.viewToWindow(viewPoint);
    tap_.x = at.x;
    tap_.y = at.y;
    tap_.pressedAt = 0;
    tap_.released = false;
    if (watchForSound) {
        audio_.monitor().watchForOnset(audio_.frequency(), audio_.channels());
    }
    // Point, flags and onset watch are set before the timers start, since a delay of zero can fire
    // at once.
    Uint32 delay = milliseconds(delaySeconds);
    timers_.push_back(SDL_AddTimer(delay, &SdlTapDevice::press, &tap_));
    timers_.push_back(
        SDL_AddTimer(delay + milliseconds(holdSeconds), &SdlTapDevice::release, &tap_));
}

std::optional<double> SdlTapDevice::pressToSound() const {
    std::optional<std::uint64_t> onset = audio_.monitor().onset();
    if (!onset) {
        return std::nullopt;
    }
    // An onset 0.02 s after the press with 0.01 s of buffer gives 0.03 s.
    return static_cast<double>(*onset - tap_.pressedAt) / frequency_ + audio_.bufferSeconds();
}

}  // namespace beatpad
