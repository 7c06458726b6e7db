#pragma once

#include <filesystem>
#include <optional>

namespace beatpad {

// The assets folder: the one given, else "assets" beside the program (an
// installed or copied build), else the source tree's the program was built
// from. Only a folder holding project.json counts; none when there is none.
std::optional<std::filesystem::path> findAssetFolder(
    const std::optional<std::filesystem::path>& given,
    const std::optional<std::filesystem::path>& programFolder);

}  // namespace beatpad
