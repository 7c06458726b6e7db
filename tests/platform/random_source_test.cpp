/*
 * Checks that seeded random draws stay inside their requested bounds and repeat for a given seed,
 * and that HSV colours convert to the expected RGB channels.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random_source.h"

namespace beatpad {
namespace {

TEST(RandomSource, IntegerRangeExcludesUpperBoundAndCoversAll) {
    RandomSource r;
    r.seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty range (4, 4) and a reversed one (4, 1) both yield the lower bound, although the
    // upper bound is otherwise excluded.
    EXPECT_EQ(r.range(4, 4), 4);
    EXPECT_EQ(r.range(4, 1), 4);
}

TEST(RandomSource, SameSeedSameSequence) {
    RandomSource a;
    RandomSource b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
        ASSERT_EQ(a.range(0.0f, 1.0f), b.range(0.0f, 1.0f));
    }
}

TEST(RandomSource, HsvColourStaysInItsRanges) {
    RandomSource r;
    r.seed(3);
    for (int i = 0; i < 500; ++i) {
        Colour c = r.colourHsv(0, 1, 0.5f, 0.7f, 0.7f, 0.8f, 1, 1);
        float maxChannel = std::max({c.r, c.g, c.b});
        float minChannel = std::min({c.r, c.g, c.b});
        ASSERT_GE(maxChannel, 0.7f - 1e-6f);  // value is the largest channel
        ASSERT_LE(maxChannel, 0.8f + 1e-6f);
        // The assertion above keeps maxChannel near 0.7 or higher, so this cannot divide by zero.
        float saturation = (maxChannel - minChannel) / maxChannel;
        ASSERT_GE(saturation, 0.5f - 1e-4f);
        ASSERT_LE(saturation, 0.7f + 1e-4f);
        ASSERT_EQ(c.a, 1.0f);
    }
}

TEST(RandomSource, HsvPrimaries) {
    struct Case {
        float hue;
        Colour rgb;
    };
    // Hues run from 0 to 1 around the colour circle, a third per primary, so 1.0 must wrap back to
    // the red of 0.0.
    for (const Case& c : {Case{0.0f, {1, 0, 0, 1}}, Case{1.0f / 3, {0, 1, 0, 1}},
                          Case{2.0f / 3, {0, 0, 1, 1}}, Case{1.0f, {1, 0, 0, 1}}}) {
        Colour got = hsvToRgb(c.hue, 1, 1, 1);
        EXPECT_NEAR(got.r, c.rgb.r, 1e-5f) << c.hue;
        EXPECT_NEAR(got.g, c.rgb.g, 1e-5f) << c.hue;
        EXPECT_NEAR(got.b, c.rgb.b, 1e-5f) << c.hue;
    }
}

}  // namespace
}  // namespace beatpad
