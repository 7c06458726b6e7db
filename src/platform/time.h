#pragma once

#include <cmath>
#include <cstdint>

namespace beatpad {

// Game time advances by real time times the time scale. Inside a fixed step,
// and in a routine resumed at one, the frame delta is the fixed step length.
// Waits and delayed calls compare due times with this much slack, so a wait of
// 0.1f seconds ends on the fifth 0.02 s step and not one step late.
constexpr double kTimeSlack = 1e-6;
// Whatever the settings of a world, a frame runs at most this many fixed steps.
constexpr double kMostFixedStepsPerFrame = 1e6;

struct Time {
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    float frameDelta = 0.0f;
    float unscaledFrameDelta = 0.0f;
    double fixedStep = 0.02;
    double maximumFrameDelta = 0.25;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;

    // The fixed steps that the clamped frame delta holds at time scale 1, and
    // one for the slack. A frame runs no more, whatever the time scale: the
    // rest of its game time is let go, as the clamp lets a stall's time go.
    // This also ends a frame whose clock has grown so large that a step no
    // longer moves the fixed time.
    double maximumFixedStepsPerFrame() const {
        const double steps = std::ceil(maximumFrameDelta / fixedStep) + 1.0;
        return steps < kMostFixedStepsPerFrame ? steps : kMostFixedStepsPerFrame;
    }

    float deltaTime() const { return inFixedStep ? static_cast<float>(fixedStep) : frameDelta; }
    double now() const { return inFixedStep ? fixedTime : time; }
};

}  // namespace beatpad
