/*
 * Serves sprites and clips by path from two fixed sets, without reading any file. A known path
 * gets its object on the first request and the same one afterwards; an unknown path gives null.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/asset_store.h"

namespace beatpad::testing {

// Knows the assets it was given; loads each once, as a real store does.
class FakeAssetStore : public AssetStore {
  public:
    // With no arguments the store knows nothing, so each request gives null.
    FakeAssetStore(std::set<std::string, std::less<>> sprites = {},
                   std::set<std::string, std::less<>> clips = {})
        : spritePaths_(std::move(sprites)), clipPaths_(std::move(clips)) {}

    SpriteRef sprite(std::string_view path) override {
        if (!spritePaths_.contains(path)) {
            return nullptr;
        }
        // Adds an empty entry only if the path is new, so one lookup both finds and reserves. A
        // second request skips the filling and shares the first result.
        auto [it, added] = sprites_.try_emplace(std::string(path));
        if (added) {
            it->second = SpriteRef::make(Sprite{.path = std::string(path)});
        }
        return it->second;
    }

    AudioClipRef clip(std::string_view path) override {
        if (!clipPaths_.contains(path)) {
            return nullptr;
        }
        auto [it, added] = clips_.try_emplace(std::string(path));
        if (added) {
            it->second = std::make_shared<AudioClip>(AudioClip{.path = std::string(path)});
        }
        return it->second;
    }

  private:
    std::set<std::string, std::less<>> spritePaths_;
    std::set<std::string, std::less<>> clipPaths_;
    std::map<std::string, SpriteRef, std::less<>> sprites_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
};

}  // namespace beatpad::testing
