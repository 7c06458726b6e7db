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

// Sprites from PNG files and clips from WAV, Ogg or FLAC files under the
// assets root, loaded once per path; a failure is kept too, with its reason. A sprite's pixels per unit and pivot come from the
// defaults unless a file next to it, NAME.png.json, sets
// {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}.
class SdlAssetStore : public AssetStore {
  public:
    SdlAssetStore(std::filesystem::path root, SdlTextures& textures, SdlAudioOutput& audio,
                  SpriteImport defaults = {});

    SpriteRef sprite(std::string_view path) override;
    AudioClipRef clip(std::string_view path) override;
    std::string problemWith(std::string_view path) const override;

  private:
    SpriteRef loadSprite(const std::string& path, std::string& problem);

    std::filesystem::path root_;
    SdlTextures& textures_;
    SdlAudioOutput& audio_;
    SpriteImport defaults_;
    std::map<std::string, SpriteRef, std::less<>> sprites_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
    std::map<std::string, std::string, std::less<>> problems_;
};

}  // namespace beatpad
