#include "png_frame_sink.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace beatpad {

void PngFrameSink::addFrame(std::span<const std::uint8_t> rgb, bool) {
    // SDL only reads the pixels it wraps.
    void* pixels = const_cast<std::uint8_t*>(rgb.data());
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size_.x, size_.y, 24, size_.x * 3,
                                           SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path_.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + path_.string() + ": " + SDL_GetError());
    }
}

}  // namespace beatpad
