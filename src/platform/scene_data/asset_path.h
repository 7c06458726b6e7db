#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace beatpad {

// Why a path relative to the assets folder may not be used, or nothing when it
// may: it must be relative and stay inside the folder, also through symbolic
// links when assetsRoot is given (empty: the path is checked as text only).
std::optional<std::string> assetPathProblem(std::string_view path,
                                            const std::filesystem::path& assetsRoot);

// assetPathProblem for the many paths of one scene load: the folder is
// resolved once, each path is followed on disk only as far as it exists and
// only through a symbolic link in full, and each path's answer is kept. On a
// phone's browser every step on disk is slow, and a room names its few dozen
// assets a hundred times. A load is one step of the program, so what it saw
// on disk holds for all of it.
class AssetPathCheck {
  public:
    explicit AssetPathCheck(std::filesystem::path assetsRoot = {});

    std::optional<std::string> problem(std::string_view path);

  private:
    std::optional<std::string> check(std::string_view path);
    bool passesALink(const std::filesystem::path& relative);

    enum class Step { Plain, Link, Missing };

    std::filesystem::path assetsRoot_;
    // The folder resolved, or why it cannot be, once asked for.
    std::optional<std::filesystem::path> root_;
    std::optional<std::string> rootProblem_;
    std::map<std::string, std::optional<std::string>, std::less<>> answers_;
    // What each path on disk below the folder was found to be.
    std::map<std::string, Step> steps_;
};

}  // namespace beatpad
