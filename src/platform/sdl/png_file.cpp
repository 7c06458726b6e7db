/*
 * Opens the output file, then has SDL_image encode the surface into it.
 */
#include "platform/sdl/png_file.h"

#include <SDL_image.h>

#include "platform/file_operations.h"

namespace beatpad {

std::optional<std::string> savePngFile(SDL_Surface& surface, const std::filesystem::path& path) {
    OutputFile file = openOutputFile(path);
    if (file.file == nullptr) {
        return "it " + file.problem;
    }
    // SDL_TRUE gives the stream ownership of the FILE, and the 1 has the encoder close that
    // stream.
    if (IMG_SavePNG_RW(&surface, SDL_RWFromFP(file.file, SDL_TRUE), 1) != 0) {
        return std::string(SDL_GetError());
    }
    return std::nullopt;
}

}  // namespace beatpad
