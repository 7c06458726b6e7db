#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/asset_store.h"

namespace beatpad {

// Any sprite path that ends in .png is a picture of 100 x 100 pixels and any
// clip path that ends in .wav a clip of a second, each made once and read
// from no file: scenes load with every asset they name, whatever the folder
// holds, and other paths are missing as a wrong name would be.
class AnyAssets : public AssetStore {
  public:
    SpriteRef sprite(std::string_view path) override;
    AudioClipRef clip(std::string_view path) override;

  private:
    std::map<std::string, SpriteRef, std::less<>> sprites_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
};

}  // namespace beatpad
