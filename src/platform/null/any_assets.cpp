#include "platform/null/any_assets.h"

#include <memory>

#include "platform/log.h"

namespace beatpad {
namespace {

// Made once a path; a path of another kind is refused once, with the reason
// logged as a store that reads files logs a file it cannot load.
template <class Ref, class Make>
Ref findOrMake(std::map<std::string, Ref, std::less<>>& made, std::string_view path,
               std::string_view suffix, std::string_view kind, Make make) {
    auto [it, added] = made.try_emplace(std::string(path));
    if (added) {
        if (path.ends_with(suffix)) {
            it->second = make();
        } else {
            log::error("cannot load the " + std::string(kind) + " " + std::string(path) +
                       ": not a " + std::string(suffix) + " path");
        }
    }
    return it->second;
}

}  // namespace

SpriteRef AnyAssets::sprite(std::string_view path) {
    return findOrMake(sprites_, path, ".png", "sprite", [&] {
        return SpriteRef::make(Sprite{.path = std::string(path), .width = 100, .height = 100});
    });
}

AudioClipRef AnyAssets::clip(std::string_view path) {
    return findOrMake(clips_, path, ".wav", "clip", [&] {
        return std::make_shared<const AudioClip>(
            AudioClip{.path = std::string(path), .lengthSeconds = 1.0f});
    });
}

}  // namespace beatpad
