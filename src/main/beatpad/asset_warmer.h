#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace beatpad {

class AssetStore;

// Loads the sprites and clips the scenes name (every "sprites/….png" and
// "clips/….wav" value in assets/scenes/, the parts they instance included) into
// the asset store one at a time, a frame apart, while the app runs. A scene
// that is loaded later finds them loaded: on a slow phone, decoding a room's
// pictures and sounds in the one frame of a scene change is a stall of half
// a second under the transition's animation, and one at a time they take a
// few milliseconds a frame.
class AssetWarmer {
  public:
    AssetWarmer(AssetStore& store, const std::filesystem::path& assetsRoot);

    // Loads the next asset (a failure is the store's to report); false once
    // none is left.
    bool loadNext();
    std::size_t left() const { return paths_.size() - next_; }

  private:
    AssetStore& store_;
    std::vector<std::string> paths_;
    std::size_t next_ = 0;
};

}  // namespace beatpad
