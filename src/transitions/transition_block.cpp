#include "transitions/transition_block.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/random_source.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace beatpad {

TransitionBlock::TransitionBlock(const TransitionBlock& other)
    : Component(other),
      _xScaleOverTime(other._xScaleOverTime),
      _yScaleOverTime(other._yScaleOverTime),
      _xPositionOverTime(other._xPositionOverTime),
      _yPositionOverTime(other._yPositionOverTime),
      _rotationOverTime(other._rotationOverTime),
      _alphaOverTime(other._alphaOverTime),
      _animationTime(other._animationTime),
      _transitionType(other._transitionType),
      _skipEveryXBlockUpdates(other._skipEveryXBlockUpdates),
      _useScale(other._useScale),
      _usePosition(other._usePosition),
      _useRotation(other._useRotation),
      _useAlpha(other._useAlpha) {}

void TransitionBlock::onCreate() {
    object().getOrAddComponent<SpriteRenderer>();
}

void TransitionBlock::onStart() {
    CaptureStart();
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

void TransitionBlock::StartTransition() {
    CaptureStart();
    if (_skipEveryXBlockUpdates == 1) {
        startRoutine(AnimateRoutine());
    } else {
        startRoutine(AnimateSkippingRoutine());
    }
}

void TransitionBlock::ApplyProgress(float t) {
    if (_useScale) {
        ApplyScale(t);
    }
    if (_usePosition) {
        ApplyPosition(t);
    }
    if (_useRotation) {
        ApplyRotation(t);
    }
    if (_useAlpha) {
        ApplyAlpha(t);
    }
}

void TransitionBlock::ApplyScale(float t) {
    float sx = _startScale.x * _xScaleOverTime.evaluate(t);
    float sy = _startScale.y * _yScaleOverTime.evaluate(t);
    if (NearlyEqual(sx, _lastScaleX) && NearlyEqual(sy, _lastScaleY)) {
        return;
    }
    _transform->setLocalScale({sx, sy, _startScale.z});
    _lastScaleX = sx;
    _lastScaleY = sy;
}

void TransitionBlock::ApplyPosition(float t) {
    float px = _startPosition.x + _xPositionOverTime.evaluate(t) * _startScale.x;
    float py = _startPosition.y + _yPositionOverTime.evaluate(t) * _startScale.y;
    if (NearlyEqual(px, _lastPositionX) && NearlyEqual(py, _lastPositionY)) {
        return;
    }
    _transform->setLocalPosition({px, py, _startPosition.z});
    _lastPositionX = px;
    _lastPositionY = py;
}

void TransitionBlock::ApplyRotation(float t) {
    float r = _startRotation + _rotationOverTime.evaluate(t) * 360.0f;
    if (NearlyEqual(r, _lastRotation)) {
        return;
    }
    // Euler angles (0, 0, r) are a turn about z alone; building that one
    // quaternion directly gives the same value as composing three.
    _transform->setLocalRotation(glm::angleAxis(glm::radians(r), glm::vec3(0.0f, 0.0f, 1.0f)));
    _lastRotation = r;
}

void TransitionBlock::ApplyAlpha(float t) {
    float a = _alphaOverTime.evaluate(t);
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

void TransitionBlock::ApplyCurrentProgress(float timer) {
    float progress = timer / _animationTime;
    ApplyProgress(_transitionType == TransitionType::In ? 1.0f - progress : progress);
}

void TransitionBlock::ApplyFinalProgress() {
    ApplyProgress(_transitionType == TransitionType::In ? 0.0f : 1.0f);
}

Routine TransitionBlock::AnimateRoutine() {
    float timer = 0.0f;
    while (timer < _animationTime) {
        ApplyCurrentProgress(timer);
        timer += world().deltaTime();
        co_await nextFixedStep();
    }
    ApplyFinalProgress();
}

Routine TransitionBlock::AnimateSkippingRoutine() {
    std::int32_t skip = RandomSource::shared().range(0, _skipEveryXBlockUpdates);
    float timer = 0.0f;
    while (timer < _animationTime) {
        if (skip < _skipEveryXBlockUpdates) {
            ApplyCurrentProgress(timer);
            ++skip;
        } else {
            skip = 1;
        }
        timer += world().deltaTime();
        co_await nextFixedStep();
    }
    ApplyFinalProgress();
}

}  // namespace beatpad
