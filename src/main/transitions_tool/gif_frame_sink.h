#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "frame_sink.h"
#include "gif_writer.h"

namespace beatpad {

// Writes each frame into a looping GIF as it comes, holding one back so that
// the last can be shown longer: at most two frames are in memory at a time.
class GifFrameSink : public FrameSink {
  public:
    GifFrameSink(const std::filesystem::path& path, int width, int height, int framesPerSecond);

    void addFrame(std::span<const std::uint8_t> rgb, bool midProgress) override;
    // Writes the last frame and completes the file.
    void finish();

  private:
    GifWriter gif_;
    int delayCentiseconds_;
    std::vector<std::uint8_t> pending_;
    bool hasPending_ = false;
};

}  // namespace beatpad
