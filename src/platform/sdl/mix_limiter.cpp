/*
 * Scales interleaved samples in place by a make-up gain, lowered wherever a decaying peak envelope
 * stands above the ceiling. The envelope carries over between calls of process(), so buffers must
 * arrive in playing order.
 */
#include "platform/sdl/mix_limiter.h"

#include <algorithm>
#include <cmath>

namespace beatpad {
namespace {

constexpr float kFullScale = 32768.0f;

}  // namespace

MixLimiter::MixLimiter(float makeUpGain, float ceiling, int framesPerSecond, int channels,
                       float releaseSeconds)
    : makeUpGain_(makeUpGain),
      ceiling_(ceiling),
      release_(
          std::exp(-1.0f / (releaseSeconds * static_cast<float>(std::max(1, framesPerSecond))))),
      channels_(std::max(1, channels)) {}

void MixLimiter::process(std::int16_t* samples, std::size_t count) {
    const auto channels = static_cast<std::size_t>(channels_);
    // Samples short of a whole frame stay unscaled: with 2 channels and a count of 5, the fifth is
    // left alone.
    for (std::size_t frame = 0; frame + channels <= count; frame += channels) {
        float loudest = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) {
            loudest = std::max(loudest, std::abs(static_cast<float>(samples[frame + c])));
        }
        loudest *= makeUpGain_ / kFullScale;
        // The envelope is never below this frame's peak, so the gain that
        // brings the envelope to the ceiling brings the peak under it.
        envelope_ = std::max(loudest, envelope_ * release_);
        // With a make-up gain of 4 and a ceiling of 0.5, a peak of 16384 gives an envelope of 2.0,
        // so the gain is 4 * 0.5 / 2.0 = 1.
        const float gain = makeUpGain_ * (envelope_ > ceiling_ ? ceiling_ / envelope_ : 1.0f);
        for (std::size_t c = 0; c < channels; ++c) {
            const float out = static_cast<float>(samples[frame + c]) * gain;
            samples[frame + c] =
                static_cast<std::int16_t>(std::lround(std::clamp(out, -32767.0f, 32767.0f)));
        }
    }
}

}  // namespace beatpad
