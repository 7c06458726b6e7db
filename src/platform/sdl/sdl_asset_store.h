#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/asset_store.h"
#include "platform/sdl/sprite_import.h"

namespace beatpad {

class SdlAudioOutput;
class SdlTextures;

// Sprites from PNG files and clips from WAV files under the assets root,
// loaded once per path. A sprite's pixels per unit and pivot come from the
// defaults unless a file next to it, NAME.png.json, sets
// {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}.
class SdlAssetStore : public AssetStore {
  public:
    SdlAssetStore(std::filesystem::path root, SdlTextures& textures, SdlAudioOutput& audio,
                  SpriteImport defaults = {});

    SpriteRef sprite(std::string_view path) override;
    AudioClipRef clip(std::string_view path) override;

  private:
    SpriteRef loadSprite(const std::string& path);

    std::filesystem::path root_;
    SdlTextures& textures_;
    SdlAudioOutput& audio_;
    SpriteImport defaults_;
    std::map<std::string, SpriteRef, std::less<>> sprites_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
};

}  // namespace beatpad
