#include "png_frame_sink.h"

#include <stdexcept>
#include <string>

#include "platform/sdl/rgb_picture.h"

namespace beatpad {

void PngFrameSink::addFrame(std::span<const std::uint8_t> rgb, bool) {
    try {
        writeRgbPng(path_, rgb, size_);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot write " + path_.string() + ": " + error.what());
    }
}

}  // namespace beatpad
