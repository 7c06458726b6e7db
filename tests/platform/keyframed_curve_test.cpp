#include "platform/keyframed_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace beatpad {
namespace {

Keyframe key(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f) {
    return Keyframe{time, value, inTangent, outTangent};
}

struct Evaluation {
    const char* what;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

// Expected values worked out by hand from the Hermite basis, with s = (t - t0) / dt:
//   h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2,
//   y = h00 v0 + h10 dt m0 + h01 v1 + h11 dt m1
// (m0 the left key's out tangent, m1 the right key's in tangent).
// At s = 0.25: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875.
// At s = 0.5:  h00 = 0.5,     h10 = 0.125,    h01 = 0.5,     h11 = -0.125.
// At s = 0.75: h00 = 0.15625, h10 = 0.046875, h01 = 0.84375, h11 = -0.140625.
const std::vector<Evaluation>& evaluations() {
    static const std::vector<Evaluation> table = {
        // Zero tangents: smoothstep from 0 to 1.
        {"ease 0..1 at s=0.25", {key(0, 0), key(1, 1)}, 0.25f, 0.15625f},
        {"ease 0..1 at s=0.5", {key(0, 0), key(1, 1)}, 0.5f, 0.5f},
        {"ease 0..1 at s=0.75", {key(0, 0), key(1, 1)}, 0.75f, 0.84375f},
        // Tangents 1 on a 0..1 segment of length 1 give the straight line.
        {"linear at s=0.25", {key(0, 0, 0, 1), key(1, 1, 1, 0)}, 0.25f, 0.25f},
        {"linear at s=0.75", {key(0, 0, 0, 1), key(1, 1, 1, 0)}, 0.75f, 0.75f},
        // Segment of length 2, values 0 -> 1, slopes 1: dt m = 2.
        // y(0.25) = 2 * 0.140625 + 0.15625 + 2 * -0.046875 = 0.34375.
        {"dt=2 slopes 1 at s=0.25", {key(0, 0, 0, 1), key(2, 1, 1, 0)}, 0.5f, 0.34375f},
        {"dt=2 slopes 1 at s=0.5", {key(0, 0, 0, 1), key(2, 1, 1, 0)}, 1.0f, 0.5f},
        // Same values, same slopes, but dt = 0.5: dt m = 0.5.
        // y(0.25) = 0.5 * 0.140625 + 0.15625 + 0.5 * -0.046875 = 0.203125.
        {"dt=0.5 slopes 1 at s=0.25", {key(0, 0, 0, 1), key(0.5f, 1, 1, 0)}, 0.125f, 0.203125f},
        // Bump: equal values, out slope 2, in slope -2, dt = 1.
        // y(0.5) = 3 + 2 * 0.125 - 2 * -0.125 = 3.5.
        {"bump at s=0.5", {key(0, 3, 0, 2), key(1, 3, -2, 0)}, 0.5f, 3.5f},
        // y(0.25) = 3 + 2 * 0.140625 - 2 * -0.046875 = 3.375.
        {"bump at s=0.25", {key(0, 3, 0, 2), key(1, 3, -2, 0)}, 0.25f, 3.375f},
        // Only the left key's out tangent and the right key's in tangent count.
        {"other tangents ignored", {key(0, 3, 99, 2), key(1, 3, -2, 99)}, 0.5f, 3.5f},
        // Offset segment, decreasing: t in [1, 3], v 4 -> 0, out slope -1, in slope 0.5.
        // s = 0.75 at t = 2.5: 4 * 0.15625 + 2 * -1 * 0.046875 + 0 + 2 * 0.5 * -0.140625
        //                     = 0.625 - 0.09375 - 0.140625 = 0.390625.
        {"offset decreasing at s=0.75", {key(1, 4, 0, -1), key(3, 0, 0.5f, 0)}, 2.5f, 0.390625f},
        // Three keys: the second segment [1, 2] from 1 back to 0 with zero slopes.
        // s = 0.25 at t = 1.25: 1 * 0.84375 = 0.84375.
        {"second of three segments", {key(0, 0), key(1, 1), key(2, 0)}, 1.25f, 0.84375f},
        {"first of three segments", {key(0, 0), key(1, 1), key(2, 0)}, 0.5f, 0.5f},
        // At a key: exactly its value.
        {"at first key", {key(0, 0.3f), key(1, 1), key(2, 0)}, 0.0f, 0.3f},
        {"at middle key", {key(0, 0), key(1, 0.7f, 5, -5), key(2, 0)}, 1.0f, 0.7f},
        {"at last key", {key(0, 0), key(1, 1), key(2, 0.1f)}, 2.0f, 0.1f},
        // Clamping outside the keys (no wrapping, tangents do not extrapolate).
        {"before first", {key(1, 2, 0, 5), key(2, 3, 5, 0)}, 0.0f, 2.0f},
        {"far before first", {key(1, 2, 0, 5), key(2, 3, 5, 0)}, -1e30f, 2.0f},
        {"after last", {key(1, 2, 0, 5), key(2, 3, 5, 0)}, 2.5f, 3.0f},
        {"far after last", {key(1, 2, 0, 5), key(2, 3, 5, 0)}, 1e30f, 3.0f},
        {"after last, not wrapped", {key(0, 0), key(1, 1)}, 1.25f, 1.0f},
        {"infinite time", {key(0, 0), key(1, 1)}, std::numeric_limits<float>::infinity(), 1.0f},
        // Degenerate curves.
        {"no keys", {}, 0.5f, 0.0f},
        {"no keys, negative time", {}, -7.0f, 0.0f},
        {"one key, before", {key(1, 0.6f, 3, 3)}, 0.0f, 0.6f},
        {"one key, at", {key(1, 0.6f, 3, 3)}, 1.0f, 0.6f},
        {"one key, after", {key(1, 0.6f, 3, 3)}, 9.0f, 0.6f},
        // Unsorted input is sorted by time: same as {key(0, 0), key(1, 1), key(2, 0)}.
        {"unsorted input", {key(2, 0), key(0, 0), key(1, 1)}, 1.25f, 0.84375f},
        {"unsorted input, before", {key(2, 5), key(1, 4)}, 0.0f, 4.0f},
        {"unsorted input, after", {key(2, 5), key(1, 4)}, 3.0f, 5.0f},
        // An infinite tangent holds the left value (stepped) instead of giving NaN.
        {"stepped by infinite out tangent",
         {key(0, 1, 0, std::numeric_limits<float>::infinity()), key(1, 2)},
         0.5f,
         1.0f},
        {"stepped by infinite in tangent",
         {key(0, 1), key(1, 2, std::numeric_limits<float>::infinity(), 0)},
         0.99f,
         1.0f},
        {"stepped reaches the next key", {key(0, 1, 0, INFINITY), key(1, 2)}, 1.0f, 2.0f},
    };
    return table;
}

TEST(KeyframedCurveTest, EvaluationTable) {
    for (const Evaluation& e : evaluations()) {
        KeyframedCurve curve(e.keys);
        // The Horner form rounds differently from the basis form by a few ulps at most.
        EXPECT_NEAR(curve.evaluate(e.time), e.expected, 1e-6f) << e.what;
    }
}

TEST(KeyframedCurveTest, ValueAtKeysIsExact) {
    KeyframedCurve curve({key(0, 0.1f, 0, 3), key(0.3f, 0.7f, -2, 1), key(0.9f, 0.2f, 4, 0)});
    EXPECT_EQ(curve.evaluate(0.0f), 0.1f);
    EXPECT_EQ(curve.evaluate(0.3f), 0.7f);
    EXPECT_EQ(curve.evaluate(0.9f), 0.2f);
}

TEST(KeyframedCurveTest, FlatSegmentIsExactEverywhere) {
    // Values that are not representable exactly in a few bits, over segments of
    // awkward lengths, sampled densely: every sample must be the key value itself.
    const float values[] = {0.1f, 1.0f / 3.0f, -2.7182817f, 12345.678f, 1e-20f, 3.4e38f, 0.0f};
    for (float v : values) {
        KeyframedCurve curve({key(0.17f, v), key(0.93f, v), key(5.5f, v)});
        for (int i = 0; i <= 1000; ++i) {
            float t = 0.17f + (5.5f - 0.17f) * static_cast<float>(i) / 1000.0f;
            ASSERT_EQ(curve.evaluate(t), v) << "v=" << v << " t=" << t;
        }
    }
}

TEST(KeyframedCurveTest, FlatStretchInsideAVaryingCurve) {
    // 0 -> 1 (eased), then holds 1, then 1 -> 0: the hold is exactly 1.
    KeyframedCurve curve({key(0, 0), key(0.25f, 1), key(0.75f, 1), key(1, 0)});
    for (int i = 0; i <= 100; ++i) {
        float t = 0.25f + 0.5f * static_cast<float>(i) / 100.0f;
        ASSERT_EQ(curve.evaluate(t), 1.0f) << "t=" << t;
    }
    EXPECT_GT(curve.evaluate(0.1f), 0.0f);
    EXPECT_LT(curve.evaluate(0.1f), 1.0f);
}

TEST(KeyframedCurveTest, KeysAreSortedStably) {
    KeyframedCurve curve({key(3, 30), key(1, 10), key(2, 20), key(1, 11), key(0, 0)});
    ASSERT_EQ(curve.keyCount(), 5u);
    EXPECT_EQ(curve.key(0).value, 0.0f);
    EXPECT_EQ(curve.key(1).value, 10.0f);  // equal times keep their given order
    EXPECT_EQ(curve.key(2).value, 11.0f);
    EXPECT_EQ(curve.key(3).value, 20.0f);
    EXPECT_EQ(curve.key(4).value, 30.0f);
    // At a time held by two keys the later one applies; before it the earlier one is approached.
    EXPECT_EQ(curve.evaluate(1.0f), 11.0f);
    EXPECT_NEAR(curve.evaluate(0.999f), 10.0f, 1e-3f);
}

TEST(KeyframedCurveTest, KeyAccessAndCounts) {
    KeyframedCurve empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.keyCount(), 0u);
    EXPECT_EQ(empty.evaluate(0.0f), 0.0f);
    EXPECT_TRUE(KeyframedCurve(std::vector<Keyframe>{}).empty());

    KeyframedCurve two({key(0, 0.5f, 1, 2), key(1, 0.25f, 3, 4)});
    EXPECT_FALSE(two.empty());
    EXPECT_EQ(two.keyCount(), 2u);
    EXPECT_EQ(two.key(0).time, 0.0f);
    EXPECT_EQ(two.key(0).value, 0.5f);
    EXPECT_EQ(two.key(0).inTangent, 1.0f);
    EXPECT_EQ(two.key(0).outTangent, 2.0f);
    EXPECT_EQ(two.key(1).value, 0.25f);
}

TEST(KeyframedCurveTest, CopiesShareKeys) {
    KeyframedCurve original({key(0, 0), key(1, 1)});
    KeyframedCurve copy = original;
    EXPECT_EQ(&copy.key(0), &original.key(0));
    EXPECT_EQ(copy.evaluate(0.5f), original.evaluate(0.5f));
    EXPECT_TRUE(copy.sharesKeysWith(original));
    EXPECT_FALSE(KeyframedCurve({key(0, 0), key(1, 1)}).sharesKeysWith(original))
        << "equal keys made apart are not shared";
    EXPECT_FALSE(KeyframedCurve().sharesKeysWith(original));
}

TEST(KeyframedCurveTest, SharedKeysLiveAsLongAsTheLastCurveHoldingThem) {
    KeyframedCurve kept;
    {
        KeyframedCurve original({key(0, 2), key(1, 4)});
        KeyframedCurve copy = original;
        KeyframedCurve moved = std::move(copy);
        kept = moved;
        moved = KeyframedCurve();
    }
    ASSERT_EQ(kept.keyCount(), 2u);
    EXPECT_EQ(kept.evaluate(1.0f), 4.0f);
}

TEST(KeyframedCurveTest, AssignmentsKeepEveryShareCounted) {
    KeyframedCurve a({key(0, 1), key(1, 3)});
    KeyframedCurve b({key(0, 5), key(1, 7), key(2, 9)});
    KeyframedCurve& alias = a;
    a = alias;  // onto itself
    ASSERT_EQ(a.keyCount(), 2u);
    EXPECT_EQ(a.evaluate(1.0f), 3.0f);

    KeyframedCurve sameKeys = a;
    a = sameKeys;  // over a curve that already shares the keys
    a = std::move(sameKeys);
    EXPECT_TRUE(sameKeys.empty());  // a curve moved from is left empty
    ASSERT_EQ(a.keyCount(), 2u);

    b = a;  // b's own keys go, a's are shared
    EXPECT_EQ(&b.key(0), &a.key(0));
    a = KeyframedCurve({key(0, 2)});
    EXPECT_EQ(a.evaluate(0.5f), 2.0f);
    EXPECT_EQ(b.evaluate(1.0f), 3.0f);

    KeyframedCurve& movedAlias = b;
    b = std::move(movedAlias);  // onto itself
    ASSERT_EQ(b.keyCount(), 2u);
    KeyframedCurve taken(std::move(b));
    EXPECT_TRUE(b.empty());  // a curve moved from is left empty
    EXPECT_EQ(taken.evaluate(0.0f), 1.0f);
    taken = KeyframedCurve();
    EXPECT_TRUE(taken.empty());
}

TEST(KeyframedCurveTest, OnlyNanTimeKeysMakeAnEmptyCurve) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    KeyframedCurve curve({key(nan, 1), key(nan, 2)});
    EXPECT_TRUE(curve.empty());
    EXPECT_EQ(curve.evaluate(0.0f), 0.0f);
    KeyframedCurve copy = curve;
    EXPECT_TRUE(copy.empty());
}

TEST(KeyframedCurveTest, NanTimeKeysAreDroppedAndNanTimeGivesFirstValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    KeyframedCurve curve({key(1, 5), key(nan, 9), key(0, 4)});
    ASSERT_EQ(curve.keyCount(), 2u);
    EXPECT_EQ(curve.key(0).value, 4.0f);
    EXPECT_EQ(curve.key(1).value, 5.0f);
    EXPECT_EQ(curve.evaluate(nan), 4.0f);
}

// The binary search for long curves must agree with a plain scan over the segments.
TEST(KeyframedCurveTest, ManyKeysMatchSegmentByHand) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < 100; ++i) {
        float t = static_cast<float>(i) * 0.5f;
        keys.push_back(key(t, std::sin(t), std::cos(t), std::cos(t)));
    }
    KeyframedCurve curve(keys);
    for (int j = 0; j < 1000; ++j) {
        float t = -1.0f + 52.0f * static_cast<float>(j) / 1000.0f;
        float expected;
        if (t <= keys.front().time) {
            expected = keys.front().value;
        } else if (t >= keys.back().time) {
            expected = keys.back().value;
        } else {
            std::size_t i = 0;
            while (keys[i + 1].time <= t) {
                ++i;
            }
            // Same segment evaluated with just its two keys.
            expected = KeyframedCurve({keys[i], keys[i + 1]}).evaluate(t);
        }
        ASSERT_EQ(curve.evaluate(t), expected) << "t=" << t;
    }
    // Exact at every key.
    for (const Keyframe& k : keys) {
        ASSERT_EQ(curve.evaluate(k.time), k.value);
    }
}

std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The Hermite written out from two keys, as a reference for what evaluate
// works out in its own form.
float hermiteWrittenOut(const std::vector<Keyframe>& keys, float t) {
    if (!(t >= keys.front().time)) {
        return keys.front().value;
    }
    if (!(t < keys.back().time)) {
        return keys.back().value;
    }
    std::size_t i = 0;
    while (keys[i + 1].time <= t) {
        ++i;
    }
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }
    if (a.value == b.value && a.outTangent == 0.0f && b.inTangent == 0.0f) {
        return a.value;
    }
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float d = b.value - a.value;
    const float m0 = a.outTangent * dt;
    const float m1 = b.inTangent * dt;
    return a.value + (((m0 + m1 - 2.0f * d) * s + (3.0f * d - 2.0f * m0 - m1)) * s + m0) * s;
}

// Short curves of every shape blocks use (flat, stepped, shared key times,
// varying), sampled densely: evaluate gives the written-out value to the bit.
TEST(KeyframedCurveTest, ShortCurvesGiveTheHermiteWrittenOutExactly) {
    std::mt19937 random(15);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float values[] = {0.0f, 1.0f, 0.25f, -0.7f, 1.15f};
    const float tangents[] = {0.0f, 0.0f, 0.6f, -3.0f, 2.5f, INFINITY};
    for (int curve = 0; curve < 400; ++curve) {
        const int count = 2 + curve % 3;
        std::vector<Keyframe> keys;
        float time = unit(random) - 0.5f;
        for (int k = 0; k < count; ++k) {
            keys.push_back(key(time, values[random() % std::size(values)],
                               tangents[random() % std::size(tangents)],
                               tangents[random() % std::size(tangents)]));
            time += random() % 4 == 0 ? 0.0f : unit(random);
        }
        const KeyframedCurve evaluated(keys);
        for (int j = -5; j <= 105; ++j) {
            const float t = keys.front().time +
                            (keys.back().time - keys.front().time) * static_cast<float>(j) / 100.0f;
            const float expected = hermiteWrittenOut(keys, t);
            ASSERT_EQ(bitsOf(evaluated.evaluate(t)), bitsOf(expected))
                << "curve " << curve << " t=" << t;
        }
        for (const Keyframe& k : keys) {
            ASSERT_EQ(evaluated.evaluate(k.time), hermiteWrittenOut(keys, k.time));
        }
    }
}

}  // namespace
}  // namespace beatpad
