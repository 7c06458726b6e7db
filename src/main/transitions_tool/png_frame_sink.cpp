/*
 * Turns one frame of tightly packed RGB bytes into a PNG file by wrapping it in an SDL surface and
 * saving that, with either failure thrown as an error.
 */
#include "png_frame_sink.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/sdl/png_file.h"

namespace beatpad {

void PngFrameSink::addFrame(std::span<const std::uint8_t> rgb, bool) {
    // SDL only reads the pixels it wraps.
    void* pixels = const_cast<std::uint8_t*>(rgb.data());
    // The surface borrows the pixels, so freeing it leaves them alone. A row is width x 3 bytes
    // without padding: 810 for a width of 270.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size_.x, size_.y, 24, size_.x * 3,
                                           SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error("cannot write " + path_.string() + ": " + SDL_GetError());
    }
    if (std::optional<std::string> problem = savePngFile(*surface, path_)) {
        throw std::runtime_error("cannot write " + path_.string() + ": " + *problem);
    }
}

}  // namespace beatpad
