#pragma once

#include <cstdint>
#include <span>

namespace beatpad {

// Where a played transition's frames go, one at a time, as they are drawn:
// a frame is only valid during the call.
class FrameSink {
  public:
    virtual ~FrameSink() = default;
    // rgb: three bytes a pixel, top row first. midProgress marks the first
    // frame drawn once the transition's progress had reached one half.
    virtual void addFrame(std::span<const std::uint8_t> rgb, bool midProgress) = 0;
};

}  // namespace beatpad
