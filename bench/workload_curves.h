#pragma once

#include <glm/glm.hpp>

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

// Where the block in column c and row r of a grid of columns x rows starts,
// centred on the origin as the engine's grid lays it out.
inline glm::vec2 workloadStartPosition(int c, int r, int columns, int rows) {
    const float half = kWorkloadBlockSize * 0.5f;
    const float xOffset = half - static_cast<float>(columns) * half;
    const float yOffset = half - static_cast<float>(rows) * half;
    return {kWorkloadBlockSize * static_cast<float>(c) + xOffset,
            kWorkloadBlockSize * static_cast<float>(r) + yOffset};
}

}  // namespace beatpad::bench
