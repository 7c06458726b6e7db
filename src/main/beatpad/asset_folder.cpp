#include "main/beatpad/asset_folder.h"

#include <SDL.h>

#include <system_error>

#include "platform/log.h"

namespace beatpad {
namespace {

bool holdsProject(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "project.json", error);
}

std::optional<std::filesystem::path> besideProgram() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path folder = std::filesystem::path(base) / "assets";
    SDL_free(base);
    return folder;
}

}  // namespace

std::optional<std::filesystem::path> findAssetFolder(
    const std::optional<std::filesystem::path>& given) {
    if (given) {
        if (holdsProject(*given)) {
            return std::filesystem::absolute(*given);
        }
        log::error("no project.json in the assets folder " + given->string());
        return std::nullopt;
    }
    if (std::optional<std::filesystem::path> beside = besideProgram();
        beside && holdsProject(*beside)) {
        return beside;
    }
    std::filesystem::path source = BEATPAD_SOURCE_ASSETS;
    if (holdsProject(source)) {
        return source;
    }
    log::error("no assets folder found beside the program or at " + source.string() +
               "; give one with --assets");
    return std::nullopt;
}

}  // namespace beatpad
