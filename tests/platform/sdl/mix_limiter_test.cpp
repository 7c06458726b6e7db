/*
 * Runs blocks of 16-bit stereo samples through the limiter, which changes them in place, and
 * checks the result. Quiet input must come out multiplied by the make-up gain and nothing else,
 * and loud input must stop at the ceiling. The last test passes two blocks through one limiter,
 * because the gain it has reached carries over from block to block.
 */
#include "platform/sdl/mix_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace beatpad {
namespace {

constexpr int kRate = 48000;
// A fraction of full scale, about 1 dB below it.
constexpr float kCeiling = 0.891f;

// Stereo frames of the given left and right values.
std::vector<std::int16_t> frames(std::size_t count, std::int16_t left, std::int16_t right) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < count; ++i) {
        // A square wave, so both signs are seen.
        const int sign = (i / 24) % 2 == 0 ? 1 : -1;
        samples.push_back(static_cast<std::int16_t>(sign * left));
        samples.push_back(static_cast<std::int16_t>(sign * right));
    }
    return samples;
}

// Samples are widened to int before abs, since 32768 does not fit in 16 bits. The start is counted
// in samples, not frames.
int peakOf(const std::vector<std::int16_t>& samples, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

TEST(MixLimiter, QuietMixGetsTheMakeUpGainExactly) {
    MixLimiter limiter(4.0f, kCeiling, kRate, 2);
    // The loudest sample, 7000 * 4 = 28000, stays below the ceiling of about 29196, so the limiter
    // has nothing to turn down.
    std::vector<std::int16_t> samples = {1000, -2000, 0, 7000, -7000, 3};
    limiter.process(samples.data(), samples.size());
    EXPECT_EQ(samples, (std::vector<std::int16_t>{4000, -8000, 0, 28000, -28000, 12}));
}

TEST(MixLimiter, AMixLouderThanFullScaleStaysUnderTheCeiling) {
    MixLimiter limiter(4.0f, kCeiling, kRate, 2);
    // Eight times full scale after the make-up gain, the loudest a 16-bit mix
    // can be.
    std::vector<std::int16_t> samples = frames(kRate / 2, 32767, -32768);
    limiter.process(samples.data(), samples.size());
    // The ceiling is 0.891 * 32768, cut to 29196, with one step either way for rounding.
    EXPECT_LE(peakOf(samples), static_cast<int>(kCeiling * 32768.0f) + 1);
    EXPECT_GE(peakOf(samples), static_cast<int>(kCeiling * 32768.0f) - 1)
        << "held at the ceiling, not below it";
}

TEST(MixLimiter, OneGainForBothChannelsAndItRecoversAfterTheBurst) {
    MixLimiter limiter(4.0f, kCeiling, kRate, 2, 0.05f);
    // After the gain of 4 the left channel would reach 64000 and must be limited, while the right
    // would reach only 16000. With one gain for both, the ratio of 4 between them survives.
    std::vector<std::int16_t> loud = frames(kRate / 10, 16000, 4000);
    limiter.process(loud.data(), loud.size());
    // Samples alternate left and right, so the last two are the final frame, by which time the
    // gain has settled.
    const int left = std::abs(loud[loud.size() - 2]);
    const int right = std::abs(loud[loud.size() - 1]);
    EXPECT_NEAR(static_cast<float>(left) / static_cast<float>(right), 4.0f, 0.01f)
        << "the quiet channel is turned down with the loud one";

    std::vector<std::int16_t> quiet = frames(kRate / 2, 1000, 1000);
    limiter.process(quiet.data(), quiet.size());
    // Full recovery would give 1000 * 4 = 4000, so a lower value shows the gain is still held
    // down.
    EXPECT_LT(std::abs(quiet[0]), 4000) << "just after the burst the gain is still down";
    // Half a second is ten times the 0.05 given to the limiter, which leaves about e^-10, or
    // 0.00005, of the reduction. The last 200 samples are 100 frames.
    EXPECT_NEAR(peakOf(quiet, quiet.size() - 200), 4000, 4) << "ten time constants later";
}

}  // namespace
}  // namespace beatpad
