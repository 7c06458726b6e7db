#include "reference_workload.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "platform/colour.h"
#include "platform/transform.h"
#include "workload_curves.h"

namespace beatpad::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kNotWritten = std::numeric_limits<float>::max();

bool nearlyEqual(float a, float b) {
    return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

struct Blocks {
    explicit Blocks(std::size_t n)
        : timer(n, 0.0f),
          running(n, 1),
          startPositionX(n),
          startPositionY(n),
          lastScaleX(n, kNotWritten),
          lastScaleY(n, kNotWritten),
          lastPositionX(n, kNotWritten),
          lastPositionY(n, kNotWritten),
          lastRotation(n, kNotWritten),
          lastAlpha(n, kNotWritten),
          scale(n, glm::vec3(kWorkloadBlockSize, kWorkloadBlockSize, 0.0f)),
          position(n, glm::vec3(0.0f)),
          rotation(n, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)),
          colour(n) {}

    std::vector<float> timer;
    std::vector<unsigned char> running;
    std::vector<float> startPositionX;
    std::vector<float> startPositionY;
    std::vector<float> lastScaleX, lastScaleY, lastPositionX, lastPositionY, lastRotation,
        lastAlpha;
    std::vector<glm::vec3> scale;
    std::vector<glm::vec3> position;
    std::vector<glm::quat> rotation;
    std::vector<Colour> colour;
};

class Reference {
  public:
    Reference(int columns, int rows) : blocks_(static_cast<std::size_t>(columns * rows)) {
        const float half = kWorkloadBlockSize * 0.5f;
        const float xOffset = half - static_cast<float>(columns) * half;
        const float yOffset = half - static_cast<float>(rows) * half;
        std::size_t i = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c, ++i) {
                blocks_.startPositionX[i] = kWorkloadBlockSize * static_cast<float>(c) + xOffset;
                blocks_.startPositionY[i] = kWorkloadBlockSize * static_cast<float>(r) + yOffset;
                apply(i, 0.0f);
            }
        }
    }

    // One step of every running block; false once none runs.
    bool step(float delta) {
        bool any = false;
        const std::size_t n = blocks_.timer.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (blocks_.running[i] == 0) {
                continue;
            }
            const float t = blocks_.timer[i];
            if (t < kWorkloadAnimationTime) {
                apply(i, t / kWorkloadAnimationTime);
                blocks_.timer[i] = t + delta;
                any = true;
            } else {
                apply(i, 1.0f);
                blocks_.running[i] = 0;
            }
        }
        return any;
    }

    double checkSum() const {
        double sum = 0.0;
        for (std::size_t i = 0; i < blocks_.timer.size(); ++i) {
            sum += static_cast<double>(blocks_.scale[i].x) + blocks_.position[i].x +
                   blocks_.position[i].y + eulerDegreesFromQuat(blocks_.rotation[i]).z +
                   blocks_.colour[i].a;
        }
        return sum;
    }

  private:
    void apply(std::size_t i, float t) {
        Blocks& b = blocks_;
        const float sx = kWorkloadBlockSize * curves_.scale.evaluate(t);
        const float sy = kWorkloadBlockSize * curves_.scale.evaluate(t);
        if (!nearlyEqual(sx, b.lastScaleX[i]) || !nearlyEqual(sy, b.lastScaleY[i])) {
            b.scale[i] = {sx, sy, 0.0f};
            b.lastScaleX[i] = sx;
            b.lastScaleY[i] = sy;
        }
        const float px = b.startPositionX[i] + curves_.position.evaluate(t) * kWorkloadBlockSize;
        const float py = b.startPositionY[i] + curves_.position.evaluate(t) * kWorkloadBlockSize;
        if (!nearlyEqual(px, b.lastPositionX[i]) || !nearlyEqual(py, b.lastPositionY[i])) {
            b.position[i] = {px, py, 0.0f};
            b.lastPositionX[i] = px;
            b.lastPositionY[i] = py;
        }
        const float r = curves_.rotation.evaluate(t) * 360.0f;
        if (!nearlyEqual(r, b.lastRotation[i])) {
            b.rotation[i] = glm::angleAxis(glm::radians(r), glm::vec3(0.0f, 0.0f, 1.0f));
            b.lastRotation[i] = r;
        }
        const float a = curves_.alpha.evaluate(t);
        if (!nearlyEqual(a, b.lastAlpha[i])) {
            b.colour[i].a = a;
            b.lastAlpha[i] = a;
        }
    }

    WorkloadCurves curves_;
    Blocks blocks_;
};

}  // namespace

WorkloadResult runReferenceWorkload(int columns, int rows) {
    WorkloadResult result;
    const auto setupStart = Clock::now();
    Reference reference(columns, rows);
    result.setupMicroseconds =
        std::chrono::duration<double, std::micro>(Clock::now() - setupStart).count();
    // The first step of every block, which starting its group runs.
    reference.step(kWorkloadStep);

    const int midStep = static_cast<int>(0.5f / kWorkloadStep + 0.5f);
    for (bool running = true; running;) {
        const auto stepStart = Clock::now();
        running = reference.step(kWorkloadStep);
        result.stepMicroseconds.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - stepStart).count());
        if (++result.steps == midStep) {
            result.checkMid = reference.checkSum();
        }
    }
    result.checkEnd = reference.checkSum();
    return result;
}

}  // namespace beatpad::bench
