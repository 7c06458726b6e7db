/*
 * Delays every frame by one call, so that finish(), which must come last, can give the final frame
 * its own display time.
 */
#include "gif_frame_sink.h"

#include <cmath>
#include <stdexcept>

namespace beatpad {
namespace {

constexpr int kLastFrameHoldCentiseconds = 100;

}  // namespace

// GIF delays are whole centiseconds, so the rate is approximate: 30 frames per second gives 3, not
// 3.33. framesPerSecond must not be zero.
GifFrameSink::GifFrameSink(const std::filesystem::path& path, int width, int height,
                           int framesPerSecond)
    : gif_(path, width, height),
      delayCentiseconds_(static_cast<int>(std::lround(100.0 / framesPerSecond))) {}

void GifFrameSink::addFrame(std::span<const std::uint8_t> rgb, bool) {
    if (hasPending_) {
        gif_.addFrame(pending_, delayCentiseconds_);
    }
    pending_.assign(rgb.begin(), rgb.end());
    hasPending_ = true;
}

void GifFrameSink::finish() {
    if (!hasPending_) {
        throw std::logic_error("a GIF needs at least one frame");
    }
    gif_.addFrame(pending_, kLastFrameHoldCentiseconds);
    hasPending_ = false;
    gif_.close();
}

}  // namespace beatpad
