/*
 * Tracks where in a JSON document a value is being read and turns asset values into sprites and
 * clips. Step and At objects change the shared pointer_ for their lifetime and put it back when
 * destroyed, and fail() throws with whatever it holds at that moment. Asset reads check the path's
 * form before asking the store, so a bad path and a failed load give different messages.
 */
#include "platform/scene_data/scene_read_context.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/scene_data/asset_path.h"
#include "platform/scene_data/scene_data_error.h"

namespace beatpad {

// Appends one level: the token a/b~c becomes /a~1b~0c. Escaping one character at a time keeps the
// '~' written for a '/' from being escaped again.
void appendPointerToken(std::string& pointer, std::string_view token) {
    pointer += '/';
    for (char ch : token) {
        if (ch == '~') {
            pointer += "~0";
        } else if (ch == '/') {
            pointer += "~1";
        } else {
            pointer += ch;
        }
    }
}

// assetPaths_ refers to the context's own check here and to the caller's in the other constructor,
// so the reading code uses one name for both.
SceneReadContext::SceneReadContext(AssetStore& assets, std::filesystem::path assetsRoot)
    : assets_(assets), ownAssetPaths_(std::move(assetsRoot)), assetPaths_(ownAssetPaths_) {}

SceneReadContext::SceneReadContext(AssetStore& assets, AssetPathCheck& assetPaths)
    : assets_(assets), assetPaths_(assetPaths) {}

void SceneReadContext::setProjectNames(const ComponentRegistry& registry,
                                       std::vector<std::string> sortingLayers) {
    registry_ = &registry;
    sortingLayers_ = std::move(sortingLayers);
}

void SceneReadContext::checkSortingLayer(std::string_view name) const {
    // A null registry_ means that setProjectNames() has not run, so there is no list to judge the
    // name by and it passes.
    if (registry_ == nullptr ||
        std::find(sortingLayers_.begin(), sortingLayers_.end(), name) != sortingLayers_.end()) {
        return;
    }
    std::string known;
    for (const std::string& layer : sortingLayers_) {
        known += (known.empty() ? "" : ", ") + layer;
    }
    fail("no sorting layer '" + std::string(name) + "' in project.json (" + known + ")");
}

void SceneReadContext::fail(std::string message) const {
    throw SceneDataError(pointer_, std::move(message));
}

// The length is taken before the token is added, so the destructor can cut it off: "/objects" is 8
// characters, grows to "/objects/2" and is cut back to 8. Nested steps must therefore end in
// reverse order, as scoped locals do.
SceneReadContext::Step::Step(SceneReadContext& context, std::string_view key)
    : context_(context), restoredLength_(context.pointer_.size()) {
    appendPointerToken(context_.pointer_, key);
}

SceneReadContext::Step::Step(SceneReadContext& context, std::size_t index)
    : Step(context, std::to_string(index)) {}

SceneReadContext::Step::~Step() {
    context_.pointer_.resize(restoredLength_);
}

// Keeps the whole old text rather than a length, as the new pointer need not begin with the old
// one.
SceneReadContext::At::At(SceneReadContext& context, std::string pointer)
    : context_(context), restored_(std::exchange(context.pointer_, std::move(pointer))) {}

SceneReadContext::At::~At() {
    context_.pointer_ = std::move(restored_);
}

std::string SceneReadContext::checkedAssetPath(const nlohmann::json& value) {
    if (!value.is_string()) {
        fail("expected a string");
    }
    const auto& path = value.get_ref<const std::string&>();
    if (std::optional<std::string> problem = assetPaths_.problem(path)) {
        fail(std::move(*problem));
    }
    return path;
}

void SceneReadContext::failToLoad(const std::string& path) const {
    std::string problem = assets_.problemWith(path);
    fail("asset '" + path + "' could not be loaded" + (problem.empty() ? "" : ": " + problem));
}

SpriteRef SceneReadContext::sprite(const nlohmann::json& value) {
    std::string path = checkedAssetPath(value);
    SpriteRef sprite = assets_.sprite(path);
    if (!sprite) {
        failToLoad(path);
    }
    return sprite;
}

AudioClipRef SceneReadContext::clip(const nlohmann::json& value) {
    std::string path = checkedAssetPath(value);
    AudioClipRef clip = assets_.clip(path);
    if (!clip) {
        failToLoad(path);
    }
    return clip;
}

// The base has no objects to search, so this lookup and the two below fail for every path.
ObjectRef SceneReadContext::object(std::string_view path) {
    fail("no object named '" + std::string(path) + "' in this scene");
}

std::size_t SceneReadContext::objectsInTree(std::string_view path) {
    fail("no object named '" + std::string(path) + "' in this scene");
}

const Component* SceneReadContext::component(std::string_view path, bool (*)(const Component&),
                                             std::string_view) {
    fail("no object named '" + std::string(path) + "' in this scene");
}

}  // namespace beatpad
