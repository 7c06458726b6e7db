/*
 * Runs the transition as a plain loop over arrays, one block after another, without the engine.
 * Reference holds the blocks and steps them, and its template parameter decides whether the curves
 * go through KeyframedCurve or through formulas written out by hand. runModel builds the model,
 * calls step until it returns false and reads checkSum half way and at the end. Each step works
 * out a block's look from its own timer and stores only values that differ from those last
 * written.
 */
#include "reference_workload.h"

#include <cmath>
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "model_steps.h"
#include "platform/colour.h"
#include "platform/transform.h"
#include "workload_curves.h"

namespace beatpad::bench {
namespace {

// Lies far from anything the curves produce, so the first comparison against it fails and the
// first apply writes every value.
constexpr float kNotWritten = std::numeric_limits<float>::max();

// No nonzero difference is smaller than the smallest denormal, so this passes for equal values
// only, and a change in the last bit is still written. A NaN is never equal, not even to itself.
bool nearlyEqual(float a, float b) {
    return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

// Index i stands for the same block in every array. The last... arrays remember what was written,
// so a step can skip a store when nothing changed.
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
    // The rotation is remembered in degrees, not as a quaternion, so an unchanged angle is noticed
    // before any trigonometry is done.
    std::vector<float> lastScaleX, lastScaleY, lastPositionX, lastPositionY, lastRotation,
        lastAlpha;
    std::vector<glm::vec3> scale;
    std::vector<glm::vec3> position;
    std::vector<glm::quat> rotation;
    std::vector<Colour> colour;
};

// The workload's curves evaluated through KeyframedCurve.
class EvaluatedCurves {
  public:
    float scale(float t) const { return curves_.scale.evaluate(t); }
    float position(float t) const { return curves_.position.evaluate(t); }
    float rotation(float t) const { return curves_.rotation.evaluate(t); }
    float alpha(float t) const { return curves_.alpha.evaluate(t); }

  private:
    WorkloadCurves curves_;
};

// One cubic Hermite segment from (t0, v0) with out slope m0 to (t1, v1) with
// in slope m1, in the arithmetic KeyframedCurve uses, so both give the same bits.
constexpr float hermite(float t, float t0, float v0, float m0, float t1, float v1, float m1) {
    const float dt = t1 - t0;
    const float s = (t - t0) / dt;
    const float d = v1 - v0;
    const float a = m0 * dt;
    const float b = m1 * dt;
    // At s = 0 this leaves v0; at s = 1 the slope terms cancel and v0 + d remains. Regrouping the
    // terms could round differently and break the match with KeyframedCurve.
    return v0 + (((a + b - 2.0f * d) * s + (3.0f * d - 2.0f * a - b)) * s + a) * s;
}

// The workload's curves (workload_curves.h) written out by hand for t in [0, 1].
struct WrittenOutCurves {
    // Swells from 1 to 1.15 at half time, then shrinks to 0. At t = 0.25, s is 0.5, d 0.15, a 0.3
    // and b 0, which gives 1.1125. From t = 1 on the end value is returned as it stands, free of
    // rounding.
    static float scale(float t) {
        if (t < 0.5f) {
            return hermite(t, 0.0f, 1.0f, 0.6f, 0.5f, 1.15f, 0.0f);
        }
        return t < 1.0f ? hermite(t, 0.5f, 1.15f, 0.0f, 1.0f, 0.0f, -3.0f) : 0.0f;
    }
    static float position(float t) {
        return t < 1.0f ? hermite(t, 0.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.0f) : 0.5f;
    }
    static float rotation(float t) {
        return t < 1.0f ? hermite(t, 0.0f, 0.0f, 0.5f, 1.0f, 0.25f, 0.0f) : 0.25f;
    }
    // The flat part needs no arithmetic. In the falling part t = 0.8 gives s = 0.5, d = -1 and b =
    // -1, hence an alpha of 0.625.
    static float alpha(float t) {
        if (t < 0.6f) {
            return 1.0f;
        }
        return t < 1.0f ? hermite(t, 0.6f, 1.0f, 0.0f, 1.0f, 0.0f, -2.5f) : 0.0f;
    }
};

template <class Curves>
class Reference {
  public:
    Reference(int columns, int rows) : blocks_(static_cast<std::size_t>(columns * rows)) {
        std::size_t i = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c, ++i) {
                const glm::vec2 start = workloadStartPosition(c, r, columns, rows);
                blocks_.startPositionX[i] = start.x;
                blocks_.startPositionY[i] = start.y;
                // Writes the look at time 0 and fills the remembered values. The timers stay at 0,
                // so the first step works out the same look again and finds nothing to store.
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
            // The timer is tested before it advances, so the final look gets a step of its own.
            // With an animation of 1 and a delta of 0.25, four calls apply 0, 0.25, 0.5 and 0.75;
            // the fifth applies 1, stops the block and returns false.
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
            // The cast makes the whole sum run in double, so adding up many blocks loses little
            // precision.
            sum += static_cast<double>(blocks_.scale[i].x) + blocks_.position[i].x +
                   blocks_.position[i].y + eulerDegreesFromQuat(blocks_.rotation[i]).z +
                   blocks_.colour[i].a;
        }
        return sum;
    }

  private:
    void apply(std::size_t i, float t) {
        Blocks& b = blocks_;
        const float sx = kWorkloadBlockSize * curves_.scale(t);
        // The curve is evaluated again for y because a block in the engine has a separate curve
        // for each axis; position does the same below.
        const float sy = kWorkloadBlockSize * curves_.scale(t);
        // A change on either axis stores both, as scale is kept as one vector.
        if (!nearlyEqual(sx, b.lastScaleX[i]) || !nearlyEqual(sy, b.lastScaleY[i])) {
            b.scale[i] = {sx, sy, 0.0f};
            b.lastScaleX[i] = sx;
            b.lastScaleY[i] = sy;
        }
        // The curve gives the offset in block sizes: its end value of 0.5 moves a block by half
        // its size on both axes.
        const float px = b.startPositionX[i] + curves_.position(t) * kWorkloadBlockSize;
        const float py = b.startPositionY[i] + curves_.position(t) * kWorkloadBlockSize;
        if (!nearlyEqual(px, b.lastPositionX[i]) || !nearlyEqual(py, b.lastPositionY[i])) {
            b.position[i] = {px, py, 0.0f};
            b.lastPositionX[i] = px;
            b.lastPositionY[i] = py;
        }
        // The curve counts in full turns, so its end value of 0.25 becomes 90 degrees.
        const float r = curves_.rotation(t) * 360.0f;
        if (!nearlyEqual(r, b.lastRotation[i])) {
            b.rotation[i] = glm::angleAxis(glm::radians(r), glm::vec3(0.0f, 0.0f, 1.0f));
            b.lastRotation[i] = r;
        }
        const float a = curves_.alpha(t);
        if (!nearlyEqual(a, b.lastAlpha[i])) {
            b.colour[i].a = a;
            b.lastAlpha[i] = a;
        }
    }

    Curves curves_;
    Blocks blocks_;
};

template <class Curves>
WorkloadResult runLoop(int columns, int rows) {
    // The model is built inside the callable, so that runModel's set-up time covers the allocation
    // of the arrays and the first apply of every block.
    return runModel([&] { return Reference<Curves>(columns, rows); });
}

}  // namespace

WorkloadResult runReferenceWorkload(int columns, int rows) {
    return runLoop<EvaluatedCurves>(columns, rows);
}

WorkloadResult runWrittenOutWorkload(int columns, int rows) {
    return runLoop<WrittenOutCurves>(columns, rows);
}

}  // namespace beatpad::bench
