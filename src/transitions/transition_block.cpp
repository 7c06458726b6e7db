#include "transitions/transition_block.h"

#include "platform/random_source.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "transitions/block_batch.h"
#include "transitions/block_curve_cache.h"
#include "transitions/transition_block_writes.h"

namespace beatpad {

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
    ApplyValues(blockCurveCache.valuesAt(*this, t));
}

const BlockCurveValues& TransitionBlock::ValuesAt(float timer) {
    float progress = timer / _animationTime;
    return blockCurveCache.valuesAt(
        *this, _transitionType == TransitionType::In ? 1.0f - progress : progress);
}

void TransitionBlock::ApplyCurrentProgress(float timer) {
    ApplyValues(ValuesAt(timer));
}

void TransitionBlock::ApplyFinalProgress() {
    ApplyProgress(_transitionType == TransitionType::In ? 0.0f : 1.0f);
}

}  // namespace beatpad
