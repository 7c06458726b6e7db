#pragma once

#include <cstdint>

namespace beatpad {

// Game time advances by real time times the time scale. Inside a fixed step,
// and in a routine resumed at one, the frame delta is the fixed step length.
struct Time {
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    float frameDelta = 0.0f;
    float unscaledFrameDelta = 0.0f;
    float fixedStep = 0.02f;
    float maximumFrameDelta = 0.25f;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;

    float deltaTime() const { return inFixedStep ? fixedStep : frameDelta; }
    double now() const { return inFixedStep ? fixedTime : time; }
};

}  // namespace beatpad
