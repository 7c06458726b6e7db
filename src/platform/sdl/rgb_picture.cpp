/*
 * Turns packed 24-bit RGB bytes into PNG files, either straight from a caller's buffer or by way
 * of a canvas on which pictures and text are placed first. Both ways end in savePngOf, and pixel
 * bytes handed in are wrapped in a short-lived SDL surface, not copied into one. Failed SDL and
 * font calls leave as std::runtime_error with SDL's message.
 */
#include "platform/sdl/rgb_picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/sdl/png_file.h"

namespace beatpad {
namespace {

// Serves the font calls too, since SDL_ttf reports its errors through SDL's own error string.
[[noreturn]] void failWithSdlError() {
    throw std::runtime_error(SDL_GetError());
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface over the picture's own bytes, which SDL only reads from here.
Surface wrap(std::span<const std::uint8_t> rgb, glm::ivec2 size) {
    // SDL gets only a pointer and would read past the end of a short buffer. A 4 by 2 picture must
    // bring exactly 24 bytes.
    if (rgb.size() != static_cast<std::size_t>(size.x) * size.y * 3) {
        throw std::invalid_argument("a picture's bytes do not match its size");
    }
    // Rows are packed with no padding, so the pitch is exactly three bytes a pixel: 15 for a width
    // of 5. Freeing this surface leaves the bytes alone, but they must outlive it.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgb.data()),
                                                       size.x, size.y, 24, size.x * 3,
                                                       SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        failWithSdlError();
    }
    return surface;
}

void savePngOf(SDL_Surface* surface, const std::filesystem::path& file) {
    if (std::optional<std::string> problem = savePngFile(*surface, file)) {
        throw std::runtime_error(*problem);
    }
}

}  // namespace

void writeRgbPng(const std::filesystem::path& file, std::span<const std::uint8_t> rgb,
                 glm::ivec2 size) {
    // The temporary surface lives until the end of this statement, so it is still there while the
    // file is written.
    savePngOf(wrap(rgb, size).get(), file);
}

CanvasFont::CanvasFont(const std::filesystem::path& file, int points)
    : font_(TTF_OpenFont(file.string().c_str(), points)) {
    if (font_ == nullptr) {
        failWithSdlError();
    }
}

CanvasFont::~CanvasFont() {
    TTF_CloseFont(font_);
}

RgbCanvas::RgbCanvas(glm::ivec2 size, glm::u8vec3 background)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24)) {
    if (surface_ == nullptr) {
        failWithSdlError();
    }
    SDL_FillRect(surface_, nullptr,
                 SDL_MapRGB(surface_->format, background.r, background.g, background.b));
}

RgbCanvas::~RgbCanvas() {
    SDL_FreeSurface(surface_);
}

void RgbCanvas::drawPicture(std::span<const std::uint8_t> rgb, glm::ivec2 size,
                            glm::ivec2 topLeft) {
    Surface picture = wrap(rgb, size);
    SDL_Rect place{topLeft.x, topLeft.y, size.x, size.y};
    // The blit takes only the position from place, never scales, and writes the clipped rectangle
    // back into it.
    if (SDL_BlitSurface(picture.get(), nullptr, surface_, &place) != 0) {
        failWithSdlError();
    }
}

void RgbCanvas::drawText(const CanvasFont& font, const std::string& text, glm::u8vec3 colour,
                         glm::ivec2 topLeft, int lineHeight) {
    Surface line(TTF_RenderUTF8_Blended(font.font_, text.c_str(),
                                        SDL_Color{colour.r, colour.g, colour.b, 255}));
    if (!line) {
        failWithSdlError();
    }
    SDL_Rect place{topLeft.x, topLeft.y + (lineHeight - line->h) / 2, line->w, line->h};
    if (SDL_BlitSurface(line.get(), nullptr, surface_, &place) != 0) {
        failWithSdlError();
    }
}

void RgbCanvas::savePng(const std::filesystem::path& file) const {
    savePngOf(surface_, file);
}

}  // namespace beatpad
