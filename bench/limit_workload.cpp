#include "limit_workload.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "platform/transform.h"
#include "workload_curves.h"

namespace beatpad::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kNotWritten = std::numeric_limits<float>::max();

// The change test of the engine, which bit patterns |a - b| below the
// smallest denormal pass: equal values, +0 and -0.
bool differs(float a, float b) {
    return !(std::abs(a - b) < std::numeric_limits<float>::denorm_min());
}

// One written value per block: what it holds and what was last written.
struct Channel {
    explicit Channel(std::size_t n, float initial) : value(n, initial), last(n, kNotWritten) {}
    std::vector<float> value;
    std::vector<float> last;
};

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
          lastTurn_(n_, kNotWritten),
          alpha_(n_, 1.0f) {
        const float half = kWorkloadBlockSize * 0.5f;
        const float xOffset = half - static_cast<float>(columns) * half;
        const float yOffset = half - static_cast<float>(rows) * half;
        std::size_t i = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c, ++i) {
                startX_[i] = kWorkloadBlockSize * static_cast<float>(c) + xOffset;
                startY_[i] = kWorkloadBlockSize * static_cast<float>(r) + yOffset;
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
            sum += static_cast<double>(scaleX_.value[i]) + positionX_.value[i] +
                   positionY_.value[i] + eulerDegreesFromQuat(turn).z + alpha_.value[i];
        }
        return sum;
    }

  private:
    // The same value for every block.
    static void write(Channel& channel, float value, std::size_t n) {
        float* __restrict out = channel.value.data();
        float* __restrict last = channel.last.data();
        for (std::size_t i = 0; i < n; ++i) {
            const bool changed = differs(value, last[i]);
            out[i] = changed ? value : out[i];
            last[i] = changed ? value : last[i];
        }
    }

    void apply(float t) {
        const std::size_t n = n_;
        const float sx = kWorkloadBlockSize * curves_.scale.evaluate(t);
        const float sy = kWorkloadBlockSize * curves_.scale.evaluate(t);
        {
            float* __restrict x = scaleX_.value.data();
            float* __restrict y = scaleY_.value.data();
            float* __restrict lastX = scaleX_.last.data();
            float* __restrict lastY = scaleY_.last.data();
            for (std::size_t i = 0; i < n; ++i) {
                const bool changed = differs(sx, lastX[i]) || differs(sy, lastY[i]);
                x[i] = changed ? sx : x[i];
                y[i] = changed ? sy : y[i];
                lastX[i] = changed ? sx : lastX[i];
                lastY[i] = changed ? sy : lastY[i];
            }
        }
        const float dx = curves_.position.evaluate(t) * kWorkloadBlockSize;
        const float dy = curves_.position.evaluate(t) * kWorkloadBlockSize;
        {
            const float* __restrict startX = startX_.data();
            const float* __restrict startY = startY_.data();
            float* __restrict x = positionX_.value.data();
            float* __restrict y = positionY_.value.data();
            float* __restrict lastX = positionX_.last.data();
            float* __restrict lastY = positionY_.last.data();
            for (std::size_t i = 0; i < n; ++i) {
                const float px = startX[i] + dx;
                const float py = startY[i] + dy;
                const bool changed = differs(px, lastX[i]) || differs(py, lastY[i]);
                x[i] = changed ? px : x[i];
                y[i] = changed ? py : y[i];
                lastX[i] = changed ? px : lastX[i];
                lastY[i] = changed ? py : lastY[i];
            }
        }
        const float degrees = curves_.rotation.evaluate(t) * 360.0f;
        const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
        {
            float* __restrict x = turnX_.data();
            float* __restrict y = turnY_.data();
            float* __restrict z = turnZ_.data();
            float* __restrict w = turnW_.data();
            float* __restrict last = lastTurn_.data();
            for (std::size_t i = 0; i < n; ++i) {
                const bool changed = differs(degrees, last[i]);
                x[i] = changed ? turn.x : x[i];
                y[i] = changed ? turn.y : y[i];
                z[i] = changed ? turn.z : z[i];
                w[i] = changed ? turn.w : w[i];
                last[i] = changed ? degrees : last[i];
            }
        }
        write(alpha_, curves_.alpha.evaluate(t), n);
    }

    WorkloadCurves curves_;
    std::size_t n_;
    float timer_ = 0.0f;
    bool running_ = true;
    std::vector<float> startX_;
    std::vector<float> startY_;
    Channel scaleX_;
    Channel scaleY_;
    Channel positionX_;
    Channel positionY_;
    std::vector<float> turnX_, turnY_, turnZ_, turnW_;
    std::vector<float> lastTurn_;
    Channel alpha_;
};

}  // namespace

WorkloadResult runLimitWorkload(int columns, int rows) {
    WorkloadResult result;
    const auto setupStart = Clock::now();
    Limit limit(columns, rows);
    result.setupMicroseconds =
        std::chrono::duration<double, std::micro>(Clock::now() - setupStart).count();
    // The first step, which starting the group runs.
    limit.step(kWorkloadStep);

    const int midStep = static_cast<int>(0.5f / kWorkloadStep + 0.5f);
    for (bool running = true; running;) {
        const auto stepStart = Clock::now();
        running = limit.step(kWorkloadStep);
        result.stepMicroseconds.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - stepStart).count());
        if (++result.steps == midStep) {
            result.checkMid = limit.checkSum();
        }
    }
    result.checkEnd = limit.checkSum();
    return result;
}

}  // namespace beatpad::bench
