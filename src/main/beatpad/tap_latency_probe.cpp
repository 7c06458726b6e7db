/*
 * Steps a small state machine once a frame. It idles until a tap is due and sound is available,
 * then waits until the device has let go and, for a measured tap, until the sound was heard or
 * given up on. Only sounds that were heard add a figure, and the number of figures decides when
 * the probe is finished, so a silent tap is followed by another.
 */
#include "main/beatpad/tap_latency_probe.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/back_end.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/pointer_target.h"
#include "platform/world.h"

namespace beatpad {
namespace {

constexpr double kHoldSeconds = 0.1;
// Longer than a pad's clip, so every tap starts from silence.
constexpr double kSecondsBetweenTaps = 1.2;

std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000.0);
    return text;
}

}  // namespace

TapLatencyProbe::TapLatencyProbe(int taps, BackEnd& backEnd, TapDevice& device)
    : taps_(taps), backEnd_(backEnd), device_(device), nextTapAfter_(device.now()) {}

// Returns false without tapping when the object, its sprite or its point in the view is missing,
// which lets the caller try another object.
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
    // Anywhere within a frame's length of now, as a person's tap would be.
    double delay = static_cast<double>(1 + random_() % 17) / 1000.0;
    // The delay is 1 to 17 ms: a draw of 40 leaves 6 and gives 0.007 s.
    device_.tap(*point, delay, kHoldSeconds, measured);
    waiting_ = true;
    measuring_ = measured;
    return true;
}

void TapLatencyProbe::afterFrame(World& world) {
    if (finished()) {
        return;
    }
    if (waiting_) {
        if (!device_.released()) {
            return;
        }
        std::optional<double> seconds = device_.pressToSound();
        // Only a measured tap waits on for its sound, until 2 s after the press.
        if (measuring_ && !seconds && device_.now() - device_.pressedAt() < 2.0) {
            return;
        }
        waiting_ = false;
        nextTapAfter_ = device_.now() + kSecondsBetweenTaps;
        if (!measuring_) {
            return;
        }
        if (!seconds) {
            log::warning("tap to sound: no sound within 2 s of the press");
            return;
        }
        figures_.push_back(*seconds);
        log::info("tap to sound: " + milliseconds(*seconds));
        if (finished()) {
            std::vector<double> sorted = figures_;
            std::sort(sorted.begin(), sorted.end());
            // For an even count this takes the upper of the two middle figures: with 4 it is index
            // 2, the third smallest.
            log::info("tap to sound over " + std::to_string(sorted.size()) + " taps: median " +
                      milliseconds(sorted[sorted.size() / 2]) + ", least " +
                      milliseconds(sorted.front()) + ", most " + milliseconds(sorted.back()));
        }
        return;
    }
    if (device_.now() < nextTapAfter_ || !backEnd_.soundAvailable()) {
        return;
    }
    // If neither object can be tapped, waiting_ stays false and both are tried again after the
    // next frame.
    if (!tapObject(world, "Pad Left", true)) {
        tapObject(world, "Choose 1", false);
    }
}

}  // namespace beatpad
