#include "platform/scene_data/asset_path.h"

#include <algorithm>
#include <system_error>

namespace beatpad {
namespace {

bool staysInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto [rootEnd, pathIt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

}  // namespace

std::optional<std::string> assetPathProblem(std::string_view path,
                                            const std::filesystem::path& assetsRoot) {
    if (path.empty()) {
        return "empty asset path";
    }
    if (path.find('\0') != std::string_view::npos) {
        return "asset path contains a NUL character";
    }
    std::filesystem::path relative(path);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return "asset path leaves assets/";
    }
    for (const std::filesystem::path& part : relative) {
        if (part == "..") {
            return "asset path leaves assets/";
        }
    }
    if (assetsRoot.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::path root = std::filesystem::weakly_canonical(assetsRoot, error);
    if (error) {
        return "assets folder cannot be read: " + error.message();
    }
    std::filesystem::path resolved = std::filesystem::weakly_canonical(root / relative, error);
    if (error) {
        return "asset path cannot be resolved: " + error.message();
    }
    if (!staysInside(resolved, root)) {
        return "asset path leaves assets/";
    }
    return std::nullopt;
}

}  // namespace beatpad
