#include "transitions/block_curve_cache.h"

namespace beatpad {

void BlockCurveCache::fill(const TransitionBlock& block, float progress) {
    curves_ = {block._xScaleOverTime,    block._yScaleOverTime,   block._xPositionOverTime,
               block._yPositionOverTime, block._rotationOverTime, block._alphaOverTime};
    values_ = {
        block._xScaleOverTime.evaluate(progress),    block._yScaleOverTime.evaluate(progress),
        block._xPositionOverTime.evaluate(progress), block._yPositionOverTime.evaluate(progress),
        block._rotationOverTime.evaluate(progress),  block._alphaOverTime.evaluate(progress)};
    progressBits_ = bitsOf(progress);
}

void BlockCurveCache::fillTurn(float degrees) {
    // Euler angles (0, 0, r) are a turn about z alone; building that one
    // quaternion directly gives the same value as composing three.
    turn_ = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    degreesBits_ = bitsOf(degrees);
}

}  // namespace beatpad
