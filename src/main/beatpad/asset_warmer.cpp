/*
 * Builds a list of asset paths from the scene files and then feeds it to the asset store one path
 * per call. The constructor does all the scene reading and parsing at once; only the loading of
 * sprites and clips is spread out. The store is held by reference and must outlive the warmer.
 */
#include "main/beatpad/asset_warmer.h"

#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "platform/asset_store.h"
#include "platform/file_operations.h"
#include "platform/json_text.h"

namespace beatpad {
namespace {

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction below is unsigned and would wrap for a
    // text shorter than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isAssetPath(const std::string& text) {
    // Prefix and suffix must belong together: "sprites/a.png" counts, "sprites/a.wav" does not.
    return (startsWith(text, "sprites/") && endsWith(text, ".png")) ||
           (startsWith(text, "clips/") && endsWith(text, ".wav"));
}

// Every value but the objects' names and the labels' texts, which only look
// like paths by chance.
void collectAssetPaths(const nlohmann::json& value, std::set<std::string>& paths) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (isAssetPath(text)) {
            paths.insert(text);
        }
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            // The two keys are skipped at every depth, along with whatever is nested under them.
            if (key != "name" && key != "text") {
                collectAssetPaths(item, paths);
            }
        }
    } else if (value.is_array()) {
        for (const auto& item : value) {
            collectAssetPaths(item, paths);
        }
    }
}

// What the scene files name, in path order; a file that cannot be read or
// parsed names nothing here (its scene reports it when it loads).
std::vector<std::string> scenePaths(const std::filesystem::path& root) {
    // The set drops repeats and sorts, so a sprite named by two scenes is listed once.
    std::set<std::string> paths;
    std::error_code error;
    // With the error_code overloads a missing scenes folder gives an empty list, and an error
    // during the walk ends it with the paths found so far.
    for (std::filesystem::recursive_directory_iterator it(root / "scenes", error), end;
         !error && it != end; it.increment(error)) {
        if (it->path().extension() != ".json") {
            continue;
        }
        FileRead file = readRegularFile(it->path(), kDocumentFileLimit);
        if (!file.read()) {
            continue;
        }
        auto parsed = parseJsonText(file.text);
        if (const auto* json = std::get_if<nlohmann::json>(&parsed)) {
            collectAssetPaths(*json, paths);
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace

AssetWarmer::AssetWarmer(AssetStore& store, const std::filesystem::path& assetsRoot)
    : store_(store), paths_(scenePaths(assetsRoot)) {}

bool AssetWarmer::loadNext() {
    if (left() == 0) {
        return false;
    }
    // The index moves on before the load, so an asset that fails is not tried again.
    const std::string& path = paths_[next_++];
    // isAssetPath let through only the two prefixes, so whatever is not a sprite here is a clip.
    if (startsWith(path, "sprites/")) {
        store_.sprite(path);
    } else {
        store_.clip(path);
    }
    return true;
}

}  // namespace beatpad
