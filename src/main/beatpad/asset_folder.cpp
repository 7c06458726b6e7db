/*
 * Tries the possible asset folders in order and returns the first that holds project.json, logging
 * an error when it returns none.
 */
#include "main/beatpad/asset_folder.h"

#include <system_error>

#include "platform/log.h"

namespace beatpad {
namespace {

bool holdsProject(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable path answer false instead of throwing.
    return std::filesystem::is_regular_file(folder / "project.json", error);
}

}  // namespace

std::optional<std::filesystem::path> findAssetFolder(
    const std::optional<std::filesystem::path>& given,
    const std::optional<std::filesystem::path>& programFolder) {
    // A given folder is final: when it has no project.json the search stops, rather than run with
    // assets the caller did not ask for.
    if (given) {
        if (holdsProject(*given)) {
            return std::filesystem::absolute(*given);
        }
        log::error("no project.json in the assets folder " + given->string());
        return std::nullopt;
    }
    if (programFolder && holdsProject(*programFolder / "assets")) {
        return *programFolder / "assets";
    }
    // The path is a macro fixed when the program is built, so it fits only where that source tree
    // exists.
    std::filesystem::path source = BEATPAD_SOURCE_ASSETS;
    if (holdsProject(source)) {
        return source;
    }
    log::error("no assets folder found beside the program or at " + source.string() +
               "; give one with --assets");
    return std::nullopt;
}

}  // namespace beatpad
