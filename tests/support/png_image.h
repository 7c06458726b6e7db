/*
 * Gives tests an image as plain colour values that compare exactly, one by one or as whole lists.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace beatpad::testing {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A PNG file's pixels, read with SDL_image.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    static std::optional<PngImage> read(const std::filesystem::path& file);
    // Pixels lie row by row: with width 4, at(1, 2) is pixels[9]. The caller keeps x below width
    // and y below height, neither negative.
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

}  // namespace beatpad::testing
