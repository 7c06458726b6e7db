/*
 * Refuses asset paths that lead out of the assets folder, going from cheap tests to dear ones. The
 * text of the path is judged first, then the disk is walked in search of a symbolic link, and only
 * a path with a link is resolved in full. Answers, the resolved folder and the kind of each step
 * on disk are kept in the AssetPathCheck, so later changes on disk go unnoticed by that object.
 */
#include "platform/scene_data/asset_path.h"

#include <algorithm>
#include <system_error>

namespace beatpad {
namespace {

// Compares whole parts, not characters: /a/assets2/x is not inside /a/assets, though the text
// begins alike. Both paths must already be resolved.
bool staysInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto [rootEnd, pathIt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

std::optional<std::string> textProblem(std::string_view path,
                                       const std::filesystem::path& relative) {
    if (path.empty()) {
        return "empty asset path";
    }
    if (path.find('\0') != std::string_view::npos) {
        return "asset path contains a NUL character";
    }
    // On Windows "C:x" and "\x" are not absolute, yet joining them to the root would replace its
    // drive or its folders, so the root parts are asked for separately.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return "asset path leaves assets/";
    }
    // Refuses "a/../b" too, although it stays inside; passesALink relies on there being no "..". A
    // name such as "a..b" passes.
    for (const std::filesystem::path& part : relative) {
        if (part == "..") {
            return "asset path leaves assets/";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> assetPathProblem(std::string_view path,
                                            const std::filesystem::path& assetsRoot) {
    return AssetPathCheck(assetsRoot).problem(path);
}

AssetPathCheck::AssetPathCheck(std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)) {}

std::optional<std::string> AssetPathCheck::problem(std::string_view path) {
    if (auto known = answers_.find(path); known != answers_.end()) {
        return known->second;
    }
    std::optional<std::string> answer = check(path);
    // Refusals are kept like approvals, so a bad path named again gets the same message without a
    // look at the disk.
    answers_.emplace(std::string(path), answer);
    return answer;
}

// Without a symbolic link on the way down from the resolved folder (as far
// as the path exists), a relative path without ".." stays inside it. What
// each folder on the way is, is asked of the disk once.
bool AssetPathCheck::passesALink(const std::filesystem::path& relative) {
    std::filesystem::path at = *root_;
    for (const std::filesystem::path& part : relative) {
        at /= part;
        // Plain is only a placeholder for a new entry, replaced below by what the disk says.
        auto [known, added] = steps_.try_emplace(at.string(), Step::Plain);
        if (added) {
            std::error_code error;
            std::filesystem::file_status status = std::filesystem::symlink_status(at, error);
            known->second = status.type() == std::filesystem::file_type::symlink ? Step::Link
                            : error || status.type() == std::filesystem::file_type::not_found
                                ? Step::Missing
                                : Step::Plain;
        }
        // Ends at the first step that is not a plain one. If "img" is missing, "img/a.png" costs a
        // single question, for nothing below it can be a link.
        if (known->second != Step::Plain) {
            return known->second == Step::Link;
        }
    }
    return false;
}

std::optional<std::string> AssetPathCheck::check(std::string_view path) {
    std::filesystem::path relative(path);
    if (std::optional<std::string> problem = textProblem(path, relative)) {
        return problem;
    }
    if (assetsRoot_.empty()) {
        return std::nullopt;
    }
    // Tried once, whether it succeeds or fails; a failure is then the answer for each path that
    // gets this far.
    if (!root_ && !rootProblem_) {
        std::error_code error;
        std::filesystem::path root = std::filesystem::weakly_canonical(assetsRoot_, error);
        if (error) {
            rootProblem_ = "assets folder cannot be read: " + error.message();
        } else {
            root_ = std::move(root);
        }
    }
    if (rootProblem_) {
        return rootProblem_;
    }
    if (!passesALink(relative)) {
        return std::nullopt;
    }
    std::error_code error;
    // A link that leads elsewhere within the folder is accepted, so its target decides. The end of
    // the path need not exist.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(*root_ / relative, error);
    if (error) {
        return "asset path cannot be resolved: " + error.message();
    }
    if (!staysInside(resolved, *root_)) {
        return "asset path leaves assets/";
    }
    return std::nullopt;
}

}  // namespace beatpad
