#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace beatpad {

// Why a path relative to the assets folder may not be used, or nothing when it
// may: it must be relative and stay inside the folder, also through symbolic
// links when assetsRoot is given (empty: the path is checked as text only).
std::optional<std::string> assetPathProblem(std::string_view path,
                                            const std::filesystem::path& assetsRoot);

}  // namespace beatpad
