/*
 * Turns asset paths into sprites and clips, looking in a cache first and loading on a miss. Null
 * results are cached like good ones, so a file that failed is not tried again in this store's
 * life. Sprites are decoded, made into textures and given their import settings here, while clips
 * are left to the audio output.
 */
#include "platform/sdl/sdl_asset_store.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_textures.h"

namespace beatpad {

SdlAssetStore::SdlAssetStore(std::filesystem::path root, SdlTextures& textures,
                             SdlAudioOutput& audio, SpriteImport defaults)
    : root_(std::move(root)), textures_(textures), audio_(audio), defaults_(defaults) {}

SpriteRef SdlAssetStore::sprite(std::string_view path) {
    // A failure is kept too, so a missing file is reported once.
    if (auto found = sprites_.find(path); found != sprites_.end()) {
        return found->second;
    }
    std::string key(path);
    std::string problem;
    SpriteRef loaded = loadSprite(key, problem);
    if (!loaded) {
        // The key is copied here because the cache entry below still needs it. Sprites and clips
        // share problems_, so a path that fails as both keeps the later reason.
        problems_.insert_or_assign(key, std::move(problem));
    }
    sprites_.emplace(std::move(key), loaded);
    return loaded;
}

AudioClipRef SdlAssetStore::clip(std::string_view path) {
    if (auto found = clips_.find(path); found != clips_.end()) {
        return found->second;
    }
    std::string key(path);
    std::string problem;
    // The audio output logs a failure itself, so only the reason is kept here.
    AudioClipRef loaded = audio_.load(root_ / key, key, &problem);
    if (!loaded) {
        problems_.insert_or_assign(key, std::move(problem));
    }
    clips_.emplace(std::move(key), loaded);
    return loaded;
}

std::string SdlAssetStore::problemWith(std::string_view path) const {
    auto found = problems_.find(path);
    // An empty answer means either that the path loaded or that it was never asked for.
    return found != problems_.end() ? found->second : std::string();
}

SpriteRef SdlAssetStore::loadSprite(const std::string& path, std::string& problem) {
    std::filesystem::path file = root_ / path;
    SDL_Surface* pixels = loadSpritePixels(file, problem);
    if (pixels == nullptr) {
        log::error("cannot load the sprite " + file.string() + ": " + problem);
        return nullptr;
    }
    Sprite sprite;
    sprite.path = path;
    sprite.width = pixels->w;
    sprite.height = pixels->h;
    sprite.texture = textures_.add(*pixels);
    // Freed before the texture is checked, so both outcomes release the pixels; width and height
    // were copied above.
    SDL_FreeSurface(pixels);
    if (sprite.texture < 0) {
        problem = std::string("cannot be made a texture: ") + SDL_GetError();
        log::error("cannot load the sprite " + file.string() + ": " + problem);
        return nullptr;
    }
    SpriteImport import = readSpriteImport(file, defaults_);
    sprite.pixelsPerUnit = import.pixelsPerUnit;
    sprite.pivot = import.pivot;
    return SpriteRef::make(std::move(sprite));
}

}  // namespace beatpad
