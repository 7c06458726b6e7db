#include "main/beatpad/tap_latency_probe.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/pointer_target.h"
#include "platform/world.h"

namespace beatpad {
namespace {

constexpr Uint32 kHoldMilliseconds = 100;
// Longer than a pad's clip, so every tap starts from silence.
constexpr double kSecondsBetweenTaps = 1.2;

std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000.0);
    return text;
}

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

}  // namespace

TapLatencyProbe::TapLatencyProbe(int taps, SdlAudioOutput& audio, const SdlVideo& video)
    : taps_(taps), audio_(audio), video_(video), nextTapAfter_(SDL_GetPerformanceCounter()) {
    if (video.window() != nullptr) {
        tap_.window = SDL_GetWindowID(video.window());
    }
}

TapLatencyProbe::~TapLatencyProbe() {
    for (SDL_TimerID timer : timers_) {
        SDL_RemoveTimer(timer);
    }
}

Uint32 TapLatencyProbe::press(Uint32, void* tapPointer) {
    auto* tap = static_cast<Tap*>(tapPointer);
    tap->pressedAt = SDL_GetPerformanceCounter();
    return pushButton(SDL_MOUSEBUTTONDOWN, tap->x, tap->y, tap->window);
}

Uint32 TapLatencyProbe::release(Uint32, void* tapPointer) {
    auto* tap = static_cast<Tap*>(tapPointer);
    pushButton(SDL_MOUSEBUTTONUP, tap->x, tap->y, tap->window);
    tap->released = true;
    return 0;
}

double TapLatencyProbe::secondsSince(std::uint64_t counter) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool TapLatencyProbe::tapObject(World& world, const char* name, bool measured) {
    SceneObject* object = world.findActiveObject(name);
    SpriteRenderer* sprite = object != nullptr ? object->getComponent<SpriteRenderer>() : nullptr;
    if (sprite == nullptr) {
        return false;
    }
    std::optional<glm::vec2> point = viewPointOf(world, *sprite);
    if (!point) {
        return false;
    }
    glm::ivec2 at = video_.viewToWindow(*point);
    tap_.x = at.x;
    tap_.y = at.y;
    tap_.pressedAt = 0;
    tap_.released = false;
    if (measured) {
        audio_.monitor().watchForOnset(audio_.frequency(), audio_.channels());
    }
    // Anywhere within a frame's length of now, as a person's tap would be.
    auto delay = static_cast<Uint32>(1 + random_() % 17);
    timers_.push_back(SDL_AddTimer(delay, &TapLatencyProbe::press, &tap_));
    timers_.push_back(SDL_AddTimer(delay + kHoldMilliseconds, &TapLatencyProbe::release, &tap_));
    waiting_ = true;
    measuring_ = measured;
    return true;
}

void TapLatencyProbe::afterFrame(World& world) {
    if (finished()) {
        return;
    }
    if (waiting_) {
        if (!tap_.released) {
            return;
        }
        std::uint64_t pressed = tap_.pressedAt;
        std::optional<std::uint64_t> onset = audio_.monitor().onset();
        if (measuring_ && !onset && secondsSince(pressed) < 2.0) {
            return;
        }
        waiting_ = false;
        nextTapAfter_ =
            SDL_GetPerformanceCounter() +
            static_cast<std::uint64_t>(kSecondsBetweenTaps *
                                       static_cast<double>(SDL_GetPerformanceFrequency()));
        if (!measuring_) {
            return;
        }
        if (!onset) {
            log::warning("tap to sound: no sound within 2 s of the press");
            return;
        }
        double seconds = static_cast<double>(*onset - pressed) /
                             static_cast<double>(SDL_GetPerformanceFrequency()) +
                         audio_.bufferSeconds();
        figures_.push_back(seconds);
        log::info("tap to sound: " + milliseconds(seconds));
        if (finished()) {
            std::vector<double> sorted = figures_;
            std::sort(sorted.begin(), sorted.end());
            log::info("tap to sound over " + std::to_string(sorted.size()) + " taps: median " +
                      milliseconds(sorted[sorted.size() / 2]) + ", least " +
                      milliseconds(sorted.front()) + ", most " + milliseconds(sorted.back()));
        }
        return;
    }
    if (SDL_GetPerformanceCounter() < nextTapAfter_ || !audio_.available()) {
        return;
    }
    if (!tapObject(world, "Pad Left", true)) {
        tapObject(world, "Choose 1", false);
    }
}

}  // namespace beatpad
