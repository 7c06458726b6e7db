#pragma once

#include <cmath>
#include <limits>

#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "transitions/block_curve_cache.h"
#include "transitions/transition_block.h"

namespace beatpad {

// A block's writes at one progress, inline where they are made: a batch makes
// them for thousands of blocks a step, and a call per block would cost as
// much as the writes.

// One for every block: blocks are stepped on the main thread, one at a time.
inline constinit BlockCurveCache blockCurveCache;

inline void TransitionBlock::ApplyValues(const BlockCurveValues& values) {
    if (_useScale) {
        ApplyScale(values);
    }
    if (_usePosition) {
        ApplyPosition(values);
    }
    if (_useRotation) {
        ApplyRotation(values);
    }
    if (_useAlpha) {
        ApplyAlpha(values);
    }
}

inline void TransitionBlock::ApplyScale(const BlockCurveValues& values) {
    float sx = _startScale.x * values.xScale;
    float sy = _startScale.y * values.yScale;
    if (NearlyEqual(sx, _lastScaleX) && NearlyEqual(sy, _lastScaleY)) {
        return;
    }
    _transform->setLocalScale({sx, sy, _startScale.z});
    _lastScaleX = sx;
    _lastScaleY = sy;
}

inline void TransitionBlock::ApplyPosition(const BlockCurveValues& values) {
    float px = _startPosition.x + values.xPosition * _startScale.x;
    float py = _startPosition.y + values.yPosition * _startScale.y;
    if (NearlyEqual(px, _lastPositionX) && NearlyEqual(py, _lastPositionY)) {
        return;
    }
    _transform->setLocalPosition({px, py, _startPosition.z});
    _lastPositionX = px;
    _lastPositionY = py;
}

inline void TransitionBlock::ApplyRotation(const BlockCurveValues& values) {
    float r = _startRotation + values.rotation * 360.0f;
    if (NearlyEqual(r, _lastRotation)) {
        return;
    }
    _transform->setLocalRotation(blockCurveCache.zTurn(r));
    _lastRotation = r;
}

inline void TransitionBlock::ApplyAlpha(const BlockCurveValues& values) {
    float a = values.alpha;
    if (NearlyEqual(a, _lastAlpha)) {
        return;
    }
    Colour colour = _blockRenderer->colour;
    colour.a = a;
    _blockRenderer->colour = colour;
    _lastAlpha = a;
}

inline bool TransitionBlock::NearlyEqual(float a, float b) {
    return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

}  // namespace beatpad
