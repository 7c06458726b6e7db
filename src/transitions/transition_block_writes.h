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

// Every value and change test first, with no branch between them, then the
// writes of the channels that changed, in the order of the channels.
inline void TransitionBlock::ApplyValues(const BlockCurveValues& values) {
    const float sx = _startScale.x * values.xScale;
    const float sy = _startScale.y * values.yScale;
    const float px = _startPosition.x + values.xPosition * _startScale.x;
    const float py = _startPosition.y + values.yPosition * _startScale.y;
    const float r = _startRotation + values.rotation * 360.0f;
    const float a = values.alpha;
    const bool sameScaleX = NearlyEqual(sx, _lastScaleX);
    const bool sameScaleY = NearlyEqual(sy, _lastScaleY);
    const bool samePositionX = NearlyEqual(px, _lastPositionX);
    const bool samePositionY = NearlyEqual(py, _lastPositionY);
    const bool sameRotation = NearlyEqual(r, _lastRotation);
    const bool sameAlpha = NearlyEqual(a, _lastAlpha);
    const bool scale = _useScale & !(sameScaleX & sameScaleY);
    const bool position = _usePosition & !(samePositionX & samePositionY);
    const bool rotation = _useRotation & !sameRotation;
    const bool alpha = _useAlpha & !sameAlpha;
    Transform& transform = *_transform;
    if (scale) {
        transform.setLocalScale({sx, sy, _startScale.z});
        _lastScaleX = sx;
        _lastScaleY = sy;
    }
    if (position) {
        transform.setLocalPosition({px, py, _startPosition.z});
        _lastPositionX = px;
        _lastPositionY = py;
    }
    if (rotation) {
        transform.setLocalRotation(blockCurveCache.zTurn(r));
        _lastRotation = r;
    }
    if (alpha) {
        Colour colour = _blockRenderer->colour;
        colour.a = a;
        _blockRenderer->colour = colour;
        _lastAlpha = a;
    }
}

inline bool TransitionBlock::NearlyEqual(float a, float b) {
    return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

}  // namespace beatpad
