#pragma once

#include <cstddef>
#include <cstdint>

namespace beatpad {

// After the mixer: brings the mix back to loudness by a make-up gain (the
// channels were mixed that much quieter, so that their sum has room and is
// never cut off at full scale) and holds every peak at or under a ceiling.
// The gain falls at once when a frame would pass the ceiling and recovers
// smoothly after it, one gain for all channels of a frame so the stereo image
// stays put. Signed 16-bit, interleaved; runs on the audio thread.
class MixLimiter {
  public:
    // ceiling is in parts of full scale; the gain recovers with a time
    // constant of releaseSeconds.
    MixLimiter(float makeUpGain, float ceiling, int framesPerSecond, int channels,
               float releaseSeconds = 0.05f);

    void process(std::int16_t* samples, std::size_t count);

  private:
    float makeUpGain_;
    float ceiling_;
    float release_;
    int channels_;
    float envelope_ = 0.0f;
};

}  // namespace beatpad
