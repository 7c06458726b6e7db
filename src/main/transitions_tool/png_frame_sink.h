#pragma once

#include <filesystem>
#include <glm/glm.hpp>

#include "frame_sink.h"

namespace beatpad {

// Writes the frame it is given as a PNG file. Throws std::runtime_error
// naming the file when it cannot be written.
class PngFrameSink : public FrameSink {
  public:
    PngFrameSink(std::filesystem::path path, glm::ivec2 size)
        : path_(std::move(path)), size_(size) {}

    void addFrame(std::span<const std::uint8_t> rgb, bool midProgress) override;

  private:
    std::filesystem::path path_;
    glm::ivec2 size_;
};

}  // namespace beatpad
