#include "transitions/transition_block.h"

#include <cmath>

#include "platform/random_source.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "transitions/block_batch.h"
#include "transitions/block_curve_cache.h"

namespace beatpad {
namespace {

// One for every block: blocks are stepped on the main thread, one at a time.
constinit BlockCurveCache curveCache;

}  // namespace

TransitionBlock::~TransitionBlock() {
    BlockBatch::endRunsOf(*this);
}

void TransitionBlock::onCreate() {
    object().getOrAddComponent<SpriteRenderer>();
}

void TransitionBlock::onStart() {
    CaptureStart();
}

// The world ends routines of a destroyed object after its destroy handlers,
// before it frees them; some outlive that point, waiting on the start queue.
void TransitionBlock::onDestroy() {
    BlockBatch::endRunsOf(*this);
}

// Runs once, from the start handler, or from StartTransition when the engine
// has not started the block yet.
void TransitionBlock::CaptureStart() {
    if (_transform != nullptr) {
        return;
    }
    _transform = &transform();
    _blockRenderer = getComponent<SpriteRenderer>();
    _startScale = _transform->localScale();
    _startPosition = _transform->localPosition();
    // Blocks start unturned; their z angle is 0 without the trigonometry.
    const glm::quat rotation = _transform->localRotation();
    _startRotation =
        rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) ? 0.0f : _transform->localEulerAngles().z;
    _lastScaleX = kNotWritten;
    _lastScaleY = kNotWritten;
    _lastPositionX = kNotWritten;
    _lastPositionY = kNotWritten;
    _lastRotation = kNotWritten;
    _lastAlpha = kNotWritten;
    ApplyProgress(_transitionType == TransitionType::In ? 1.0f : 0.0f);
}

// The first step of the run, as the routine it stands for would take it at
// once; the rest follow in the block's batch.
void TransitionBlock::StartTransition() {
    CaptureStart();
    const bool skipping = _skipEveryXBlockUpdates != 1;
    std::int32_t skip = skipping ? RandomSource::shared().range(0, _skipEveryXBlockUpdates) : 0;
    const float timer = 0.0f;
    if (!(timer < _animationTime)) {
        ApplyFinalProgress();
        return;
    }
    if (!skipping || skip < _skipEveryXBlockUpdates) {
        ApplyCurrentProgress(timer);
        ++skip;
    } else {
        skip = 1;
    }
    BlockBatch::join(*this, timer + world().deltaTime(), skip, skipping);
}

void TransitionBlock::ApplyProgress(float t) {
    ApplyValues(curveCache.valuesAt(*this, t));
}

void TransitionBlock::ApplyValues(const BlockCurveValues& values) {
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

void TransitionBlock::ApplyScale(const BlockCurveValues& values) {
    float sx = _startScale.x * values.xScale;
    float sy = _startScale.y * values.yScale;
    if (NearlyEqual(sx, _lastScaleX) && NearlyEqual(sy, _lastScaleY)) {
        return;
    }
    _transform->setLocalScale({sx, sy, _startScale.z});
    _lastScaleX = sx;
    _lastScaleY = sy;
}

void TransitionBlock::ApplyPosition(const BlockCurveValues& values) {
    float px = _startPosition.x + values.xPosition * _startScale.x;
    float py = _startPosition.y + values.yPosition * _startScale.y;
    if (NearlyEqual(px, _lastPositionX) && NearlyEqual(py, _lastPositionY)) {
        return;
    }
    _transform->setLocalPosition({px, py, _startPosition.z});
    _lastPositionX = px;
    _lastPositionY = py;
}

void TransitionBlock::ApplyRotation(const BlockCurveValues& values) {
    float r = _startRotation + values.rotation * 360.0f;
    if (NearlyEqual(r, _lastRotation)) {
        return;
    }
    _transform->setLocalRotation(curveCache.zTurn(r));
    _lastRotation = r;
}

void TransitionBlock::ApplyAlpha(const BlockCurveValues& values) {
    float a = values.alpha;
    if (NearlyEqual(a, _lastAlpha)) {
        return;
    }
    Colour colour = _blockRenderer->colour;
    colour.a = a;
    _blockRenderer->colour = colour;
    _lastAlpha = a;
}

bool TransitionBlock::NearlyEqual(float a, float b) {
    return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

const BlockCurveValues& TransitionBlock::ValuesAt(float timer) {
    float progress = timer / _animationTime;
    return curveCache.valuesAt(*this,
                               _transitionType == TransitionType::In ? 1.0f - progress : progress);
}

void TransitionBlock::ApplyCurrentProgress(float timer) {
    ApplyValues(ValuesAt(timer));
}

void TransitionBlock::ApplyFinalProgress() {
    ApplyProgress(_transitionType == TransitionType::In ? 0.0f : 1.0f);
}

}  // namespace beatpad
