#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

#include "platform/keyframed_curve.h"
#include "transitions/transition_block.h"

namespace beatpad {

// What a block's six curves give at one progress, in the order the block
// declares them.
struct BlockCurveValues {
    float xScale = 0.0f;
    float yScale = 0.0f;
    float xPosition = 0.0f;
    float yPosition = 0.0f;
    float rotation = 0.0f;
    float alpha = 0.0f;
};

// The last curve values and the last z turn that a block worked out, kept for
// the next block that asks for the same. The blocks of a group are clones of
// one template, so they share their curves, and they start in the same step,
// so within a step they evaluate those curves at the same progress, one after
// another. Only the first of such a run evaluates; the others compare and
// reuse. A block with other curves, at another progress, or with another
// angle refills the cache and gets exactly what it would have worked out
// itself: the curves are pure functions of their shared, immutable keys, and
// the keys match by identity and the progress and angle by their bits.
//
// The cache holds shares of the curves it was filled from, so their keys stay
// alive and no other curve can take their place while they are remembered.
// There is one for all blocks, so a block carries nothing for it.
class BlockCurveCache {
  public:
    // The block's six curves at `progress`.
    const BlockCurveValues& valuesAt(const TransitionBlock& block, float progress) {
        const std::uint32_t bits = bitsOf(progress);
        if (bits != progressBits_ || !sameCurves(block)) {
            fill(block, progress);
        }
        return values_;
    }

    // The rotation by `degrees` about z.
    const glm::quat& zTurn(float degrees) {
        const std::uint32_t bits = bitsOf(degrees);
        if (bits != degreesBits_) {
            fillTurn(degrees);
        }
        return turn_;
    }

  private:
    // The float's bits, which tell apart what == does not: +0 and -0, and NaNs.
    static std::uint32_t bitsOf(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    bool sameCurves(const TransitionBlock& block) const {
        return block._xScaleOverTime.sharesKeysWith(curves_[0]) &&
               block._yScaleOverTime.sharesKeysWith(curves_[1]) &&
               block._xPositionOverTime.sharesKeysWith(curves_[2]) &&
               block._yPositionOverTime.sharesKeysWith(curves_[3]) &&
               block._rotationOverTime.sharesKeysWith(curves_[4]) &&
               block._alphaOverTime.sharesKeysWith(curves_[5]);
    }
    void fill(const TransitionBlock& block, float progress);
    void fillTurn(float degrees);

    // Made empty, the cache holds true entries: curves without keys give 0 at
    // progress +0, and the turn by +0 degrees is the identity.
    std::array<KeyframedCurve, 6> curves_;
    std::uint32_t progressBits_ = 0;
    BlockCurveValues values_;
    std::uint32_t degreesBits_ = 0;
    glm::quat turn_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace beatpad
