#include "limit_workload.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "model_steps.h"
#include "platform/transform.h"
#include "workload_curves.h"

namespace beatpad::bench {
namespace {

constexpr float kNotWritten = std::numeric_limits<float>::max();

// The change test of the engine, which bit patterns |a - b| below the
// smallest denormal pass: equal values, +0 and -0.
bool differs(float a, float b) {
    return !(std::abs(a - b) < std::numeric_limits<float>::denorm_min());
}

// `value` where changed (1), else `old` (0). Written with masks, as a
// conditional store would not vectorise without masked stores.
float chosen(std::uint32_t changed, float value, float old) {
    const std::uint32_t take = 0u - changed;
    std::uint32_t valueBits = 0;
    std::uint32_t oldBits = 0;
    std::memcpy(&valueBits, &value, sizeof value);
    std::memcpy(&oldBits, &old, sizeof old);
    const std::uint32_t bits = (valueBits & take) | (oldBits & ~take);
    float result = 0.0f;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// A value the whole group shares, with what was last written of it: one
// change test per step for every block.
struct Shared {
    float last = kNotWritten;

    bool changes(float value) {
        if (!differs(value, last)) {
            return false;
        }
        last = value;
        return true;
    }
};

void fill(std::vector<float>& values, float value) {
    float* __restrict out = values.data();
    for (std::size_t i = 0, n = values.size(); i < n; ++i) {
        out[i] = value;
    }
}

class Limit {
  public:
    Limit(int columns, int rows)
        : n_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)),
          startX_(n_),
          startY_(n_),
          scaleX_(n_, kWorkloadBlockSize),
          scaleY_(n_, kWorkloadBlockSize),
          positionX_(n_, 0.0f),
          positionY_(n_, 0.0f),
          turnX_(n_, 0.0f),
          turnY_(n_, 0.0f),
          turnZ_(n_, 0.0f),
          turnW_(n_, 1.0f),
          alpha_(n_, 1.0f) {
        std::size_t i = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c, ++i) {
                const glm::vec2 start = workloadStartPosition(c, r, columns, rows);
                startX_[i] = start.x;
                startY_[i] = start.y;
            }
        }
        apply(0.0f);
    }

    // One step of the grid; false once it has ended.
    bool step(float delta) {
        if (!running_) {
            return false;
        }
        if (timer_ < kWorkloadAnimationTime) {
            apply(timer_ / kWorkloadAnimationTime);
            timer_ += delta;
        } else {
            apply(1.0f);
            running_ = false;
        }
        return running_;
    }

    double checkSum() const {
        double sum = 0.0;
        for (std::size_t i = 0; i < n_; ++i) {
            const glm::quat turn(turnW_[i], turnX_[i], turnY_[i], turnZ_[i]);
            sum += static_cast<double>(scaleX_[i]) + positionX_[i] + positionY_[i] +
                   eulerDegreesFromQuat(turn).z + alpha_[i];
        }
        return sum;
    }

  private:
    void apply(float t) {
        const float sx = kWorkloadBlockSize * curves_.scale.evaluate(t);
        const float sy = kWorkloadBlockSize * curves_.scale.evaluate(t);
        // Both are tested, as a block tests both before it writes its scale.
        const bool xChanged = scaleXShared_.changes(sx);
        const bool yChanged = scaleYShared_.changes(sy);
        if (xChanged || yChanged) {
            fill(scaleX_, sx);
            fill(scaleY_, sy);
        }
        const float dx = curves_.position.evaluate(t) * kWorkloadBlockSize;
        const float dy = curves_.position.evaluate(t) * kWorkloadBlockSize;
        const bool dxChanged = offsetX_.changes(dx);
        const bool dyChanged = offsetY_.changes(dy);
        if (dxChanged || dyChanged) {
            writePositions(dx, dy);
        }
        const float degrees = curves_.rotation.evaluate(t) * 360.0f;
        if (rotation_.changes(degrees)) {
            const glm::quat turn =
                glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
            fill(turnX_, turn.x);
            fill(turnY_, turn.y);
            fill(turnZ_, turn.z);
            fill(turnW_, turn.w);
        }
        const float alpha = curves_.alpha.evaluate(t);
        if (alphaShared_.changes(alpha)) {
            fill(alpha_, alpha);
        }
    }

    // A new offset can still leave a block where it was once rounded, so
    // each block tests its own position against what it holds, which is
    // what it last wrote: the first offset writes every block.
    void writePositions(float dx, float dy) {
        const float* __restrict startX = startX_.data();
        const float* __restrict startY = startY_.data();
        float* __restrict x = positionX_.data();
        float* __restrict y = positionY_.data();
        const bool first = !positionsWritten_;
        positionsWritten_ = true;
        for (std::size_t i = 0; i < n_; ++i) {
            const float px = startX[i] + dx;
            const float py = startY[i] + dy;
            const std::uint32_t changed = std::uint32_t{first} | std::uint32_t{differs(px, x[i])} |
                                          std::uint32_t{differs(py, y[i])};
            x[i] = chosen(changed, px, x[i]);
            y[i] = chosen(changed, py, y[i]);
        }
    }

    WorkloadCurves curves_;
    std::size_t n_;
    float timer_ = 0.0f;
    bool running_ = true;
    bool positionsWritten_ = false;
    std::vector<float> startX_;
    std::vector<float> startY_;
    std::vector<float> scaleX_, scaleY_;
    std::vector<float> positionX_, positionY_;
    std::vector<float> turnX_, turnY_, turnZ_, turnW_;
    std::vector<float> alpha_;
    Shared scaleXShared_, scaleYShared_, offsetX_, offsetY_, rotation_, alphaShared_;
};

}  // namespace

WorkloadResult runLimitWorkload(int columns, int rows) {
    return runModel([&] { return Limit(columns, rows); });
}

}  // namespace beatpad::bench
