#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

namespace beatpad {

// Writes the surface as a PNG file at path, only when a regular file is or
// may be made there (see openOutputFile): a FIFO is neither waited on nor
// written. Why it was not written ("it is a FIFO, not a regular file", the
// encoder's reason), or nothing when it was.
std::optional<std::string> savePngFile(SDL_Surface& surface, const std::filesystem::path& path);

}  // namespace beatpad
