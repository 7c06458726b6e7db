#pragma once

#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/sprite.h"

namespace beatpad {

// Loads assets by their path relative to the assets folder and keeps them, so
// every reference to one path shares one asset. Null when it cannot be loaded
// (after logging why).
class AssetStore {
  public:
    virtual ~AssetStore() = default;
    virtual SpriteRef sprite(std::string_view path) = 0;
    virtual AudioClipRef clip(std::string_view path) = 0;
    // Why the asset at path could not be loaded ("is a FIFO, not a regular
    // file", "cannot be read: No such file or directory", "not a PNG file"),
    // once sprite() or clip() gave none; empty when the store does not say.
    virtual std::string problemWith(std::string_view) const { return {}; }
};

}  // namespace beatpad
