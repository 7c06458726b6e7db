#pragma once

#include <cstdint>

namespace beatpad {

// Game time advances by real time times the time scale. Inside a fixed step,
// and in a routine resumed at one, the frame delta is the fixed step length.
// Waits and delayed calls compare due times with this much slack, so a wait of
// 0.1f seconds ends on the fifth 0.02 s step and not one step late.
constexpr double kTimeSlack = 1e-6;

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

    float deltaTime() const { return inFixedStep ? static_cast<float>(fixedStep) : frameDelta; }
    double now() const { return inFixedStep ? fixedTime : time; }
};

}  // namespace beatpad
