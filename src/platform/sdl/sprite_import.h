#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>

namespace beatpad {

// How a picture maps onto world units: pixels per world unit and the pivot,
// as a fraction of its size from the bottom-left corner.
struct SpriteImport {
    float pixelsPerUnit = 100.0f;
    glm::vec2 pivot{0.5f, 0.5f};
};

// Far above the few keys a sprite's settings file holds.
inline constexpr std::size_t kSidecarFileLimit = std::size_t{64} << 10;

// The import settings of the picture at png: those of NAME.png.json next to
// it where that file sets them, the defaults for the rest. A settings file
// that is not a regular file, is above kSidecarFileLimit or is not valid is
// reported in a warning naming it, and leaves the defaults.
SpriteImport readSpriteImport(const std::filesystem::path& png, const SpriteImport& defaults);

// The longest side a sprite's picture may have: a common limit of texture
// sizes, and 256 MiB of pixels at the most.
inline constexpr std::uint32_t kMaximumSpriteSide = 8192;
// The signature and the header chunk that every PNG file starts with.
inline constexpr std::size_t kPngHeaderSize = 24;

// Why the first bytes of a file do not start a PNG that may be decoded as a
// sprite (not a PNG, or larger than kMaximumSpriteSide on a side), or nothing
// when they do. The decoder would allocate what the header claims.
std::optional<std::string> pngHeaderProblem(std::span<const unsigned char> header);

// The pixels of the PNG file at png (a regular file of at most
// kAssetFileLimit), decoded only after its header passed pngHeaderProblem;
// null with the reason in error when it cannot be loaded.
SDL_Surface* loadSpritePixels(const std::filesystem::path& png, std::string& error);

}  // namespace beatpad
