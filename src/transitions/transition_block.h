#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>

#include "platform/component.h"
#include "platform/keyframed_curve.h"
#include "platform/runtime_state.h"
#include "transitions/transition_type.h"

namespace beatpad {

class BlockBatch;
class SpriteRenderer;
class Transform;
struct BlockCurveValues;

// What the start handler captures: each block's own.
struct TransitionBlockState {
    static constexpr float kNotWritten = std::numeric_limits<float>::max();

    Transform* _transform = nullptr;
    SpriteRenderer* _blockRenderer = nullptr;
    glm::vec3 _startScale{0.0f};
    glm::vec3 _startPosition{0.0f};
    float _startRotation = 0.0f;
    float _lastScaleX = kNotWritten;
    float _lastScaleY = kNotWritten;
    float _lastPositionX = kNotWritten;
    float _lastPositionY = kNotWritten;
    float _lastRotation = kNotWritten;
    float _lastAlpha = kNotWritten;
    // The run started last, in the batch that steps it, while it runs.
    BlockBatch* _lastBatch = nullptr;
    std::uint32_t _lastRun = 0;
};

// What a block looks like over its animation: its curves, how long it runs and
// which way. Kept together and without padding, so that blocks are told to
// look alike by comparing these bytes: a curve's bytes name its keys, and the
// time's its value bit for bit.
struct TransitionBlockLook {
    KeyframedCurve _xScaleOverTime;
    KeyframedCurve _yScaleOverTime;
    KeyframedCurve _xPositionOverTime;
    KeyframedCurve _yPositionOverTime;
    KeyframedCurve _rotationOverTime;
    KeyframedCurve _alphaOverTime;

    float _animationTime = 0.0f;
    TransitionType _transitionType = TransitionType::In;
};

// One square block of a transition grid. Once started it animates its own
// local scale, position, z rotation and sprite alpha along six curves, over a
// progress that runs from 0 to 1 (Out) or from 1 to 0 (In); progress 1 is the
// look in which the block covers its cell. A block needs a sprite renderer on
// its object and adds one when it is created without. Blocks started together
// are stepped together (BlockBatch); blocks that share their curves and apply
// the same progress one after another evaluate the curves once between them
// (BlockCurveCache).
class TransitionBlock final : public Component,
                              public TransitionBlockLook,
                              private RuntimeState<TransitionBlockState> {
  public:
    TransitionBlock() = default;
    // A copy, as a clone is made of, has no runs of its own.
    TransitionBlock(const TransitionBlock&) = default;
    TransitionBlock& operator=(const TransitionBlock&) = delete;
    ~TransitionBlock() override;

    std::int32_t _skipEveryXBlockUpdates = 0;
    bool _useScale = true;
    bool _usePosition = true;
    bool _useRotation = true;
    bool _useAlpha = true;

    // Each call starts another run beside any running one; each run counts
    // as a routine of the world's.
    void StartTransition();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    friend class BlockBatch;

    void CaptureStart();
    void ApplyProgress(float t);
    // The curve values at the progress that the run's timer gives.
    const BlockCurveValues& ValuesAt(float timer);
    // Each used channel from the curve values at the progress being applied.
    void ApplyValues(const BlockCurveValues& values);
    void ApplyCurrentProgress(float timer);
    void ApplyFinalProgress();
    static bool NearlyEqual(float a, float b);
};

}  // namespace beatpad
