#pragma once

#include "platform/keyframed_curve.h"

namespace beatpad::bench {

// The block look of the transition workload, as keys (time, value, in
// tangent, out tangent).
struct WorkloadCurves {
    KeyframedCurve scale{
        {{0.0f, 1.0f, 0.0f, 0.6f}, {0.5f, 1.15f, 0.0f, 0.0f}, {1.0f, 0.0f, -3.0f, 0.0f}}};
    KeyframedCurve position{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 0.0f}}};
    KeyframedCurve rotation{{{0.0f, 0.0f, 0.0f, 0.5f}, {1.0f, 0.25f, 0.0f, 0.0f}}};
    KeyframedCurve alpha{
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.5f, 0.0f}}};
};

constexpr float kWorkloadBlockSize = 0.1f;
constexpr float kWorkloadAnimationTime = 1.0f;
constexpr float kWorkloadStep = 0.02f;

}  // namespace beatpad::bench
