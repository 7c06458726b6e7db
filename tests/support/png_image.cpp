/*
 * Decodes a PNG file through SDL_image into rows of RGB pixels, top row first, and gives nothing
 * if any stage fails.
 */
#include "support/png_image.h"

#include <SDL.h>
#include <SDL_image.h>

namespace beatpad::testing {

std::optional<PngImage> PngImage::read(const std::filesystem::path& file) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (in == nullptr || !IMG_isPNG(in)) {
        if (in != nullptr) {
            SDL_RWclose(in);
        }
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_LoadPNG_RW(in);
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(in);
    if (loaded == nullptr) {
        return std::nullopt;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (rgb == nullptr) {
        return std::nullopt;
    }
    PngImage image;
    image.width = rgb->w;
    image.height = rgb->h;
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are pitch bytes apart, which may exceed 3 * width because of padding.
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            image.pixels.push_back({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
        }
    }
    SDL_FreeSurface(rgb);
    return image;
}

}  // namespace beatpad::testing
