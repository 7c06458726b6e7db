#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <span>
#include <string>

struct SDL_Surface;
struct _TTF_Font;

namespace beatpad {

// Pictures here are three bytes a pixel (red, green, blue), top row first.

// Writes a picture of the size as a PNG file; what is at the path must be a
// regular file or nothing. Throws std::runtime_error saying why (the caller
// names the file) when it cannot.
void writeRgbPng(const std::filesystem::path& file, std::span<const std::uint8_t> rgb,
                 glm::ivec2 size);

// A TrueType font at one size, for text drawn onto an RgbCanvas.
class CanvasFont {
  public:
    // Throws std::runtime_error saying why when the font cannot be opened.
    CanvasFont(const std::filesystem::path& file, int points);
    ~CanvasFont();
    CanvasFont(const CanvasFont&) = delete;
    CanvasFont& operator=(const CanvasFont&) = delete;

  private:
    friend class RgbCanvas;
    _TTF_Font* font_;
};

// A picture put together in memory: other pictures and lines of text placed
// on a plain background. What falls outside it is cut off. Each step throws
// std::runtime_error saying why when it fails.
class RgbCanvas {
  public:
    RgbCanvas(glm::ivec2 size, glm::u8vec3 background);
    ~RgbCanvas();
    RgbCanvas(const RgbCanvas&) = delete;
    RgbCanvas& operator=(const RgbCanvas&) = delete;

    void drawPicture(std::span<const std::uint8_t> rgb, glm::ivec2 size, glm::ivec2 topLeft);
    // The text's left edge at topLeft.x, centred in the line of the height
    // that starts at topLeft.y; blended onto what is there.
    void drawText(const CanvasFont& font, const std::string& text, glm::u8vec3 colour,
                  glm::ivec2 topLeft, int lineHeight);
    // As writeRgbPng.
    void savePng(const std::filesystem::path& file) const;

  private:
    SDL_Surface* surface_;
};

}  // namespace beatpad
