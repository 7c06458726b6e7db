#include "transitions/block_curve_cache.h"

namespace beatpad {

void BlockCurveCache::fill(const Curves& curves, float progress) {
    for (std::size_t i = 0; i < curves.size(); ++i) {
        curves_[i] = *curves[i];
    }
    values_ = {curves[0]->evaluate(progress), curves[1]->evaluate(progress),
               curves[2]->evaluate(progress), curves[3]->evaluate(progress),
               curves[4]->evaluate(progress), curves[5]->evaluate(progress)};
    progressBits_ = std::bit_cast<std::uint32_t>(progress);
}

void BlockCurveCache::fillTurn(float degrees) {
    // Euler angles (0, 0, r) are a turn about z alone; building that one
    // quaternion directly gives the same value as composing three.
    turn_ = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    degreesBits_ = std::bit_cast<std::uint32_t>(degrees);
}

}  // namespace beatpad
