/*
 * Answers asset requests from two maps keyed by path, filling an entry on its first request, so
 * later requests for the path share one handle.
 */
#include "platform/null/any_assets.h"

#include <memory>

namespace beatpad {

SpriteRef AnyAssets::sprite(std::string_view path) {
    if (!path.ends_with(".png")) {
        return nullptr;
    }
    // One lookup serves both cases: added is true just when the path is new.
    auto [it, added] = sprites_.try_emplace(std::string(path));
    if (added) {
        it->second =
            SpriteRef::make(Sprite{.path = std::string(path), .width = 100, .height = 100});
    }
    return it->second;
}

AudioClipRef AnyAssets::clip(std::string_view path) {
    if (!path.ends_with(".wav")) {
        return nullptr;
    }
    auto [it, added] = clips_.try_emplace(std::string(path));
    if (added) {
        it->second = std::make_shared<const AudioClip>(
            AudioClip{.path = std::string(path), .lengthSeconds = 1.0f});
    }
    return it->second;
}

}  // namespace beatpad
