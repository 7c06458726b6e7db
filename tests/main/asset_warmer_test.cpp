/*
 * Tests that the warmer finds the sprites and clips named in scene files and asks the store for
 * them one at a time. A recording store stands in for the real one, so the tests see the exact
 * requests without decoding any image or sound. Small scenes written to a temporary folder pin
 * down what counts as an asset, and the shipped scenes are checked for a few known ones.
 */
#include "main/beatpad/asset_warmer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/asset_store.h"
#include "support/temporary_directory.h"

namespace beatpad {
namespace {

namespace fs = std::filesystem;

// Writes down what it is asked for, in order, as "sprite PATH" or "clip PATH".
class RecordingAssetStore : public AssetStore {
  public:
    // The null result is enough here, as only the request is checked.
    SpriteRef sprite(std::string_view path) override {
        asked.push_back("sprite " + std::string(path));
        return nullptr;
    }
    AudioClipRef clip(std::string_view path) override {
        asked.push_back("clip " + std::string(path));
        return nullptr;
    }
    std::vector<std::string> asked;
};

// Makes the folders first, since a stream does not create them. The file is closed on return, so a
// warmer made afterwards reads the full text.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Needs a store that has not been asked for anything yet, because the number of requests is
// compared with the number of calls. It ends when loadNext returns false.
std::vector<std::string> warmAll(AssetWarmer& warmer, RecordingAssetStore& store) {
    std::size_t calls = 0;
    while (warmer.loadNext()) {
        ++calls;
        EXPECT_EQ(store.asked.size(), calls) << "one asset a call";
    }
    return store.asked;
}

TEST(AssetWarmer, LoadsWhatTheScenesAndTheirPartsNameOnceEachThenStops) {
    testing::TemporaryDirectory root;
    write(root.path() / "scenes/menu.json",
          R"({"objects": [{"name": "sprites/named.png", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "sprites/star.png"}},
                {"type": "AudioSource", "fields": {"clip": "clips/click.wav"}}]},
              {"instance": "scenes/parts/pad.json"}]})");
    write(root.path() / "scenes/parts/pad.json",
          R"({"objects": [{"components": [{"fields": {"sprite": "sprites/pad.png",
                "sounds": ["clips/a.wav", "clips/click.wav"], "text": "clips/said.wav",
                "notes": ["sprites/", "clips/b.ogg"]}}]}]})");
    // The closing brace is missing, so this file does not parse. Its sprite is left out and the
    // other scenes still count.
    write(root.path() / "scenes/broken.json", R"({"sprite": "sprites/lost.png")");
    write(root.path() / "scenes/notes.txt", R"("sprites/text.png")");
    RecordingAssetStore store;
    AssetWarmer warmer(store, root.path());
    // Four remain: click.wav is named in both scenes but counted once, while the paths under
    // "name", "text" and "notes" and the one in the .txt file are left out. The count is known
    // before anything is loaded.
    EXPECT_EQ(warmer.left(), 4u);
    // The order is sorted and does not follow the files: a.wav from the part comes before
    // click.wav and star.png from the menu.
    EXPECT_EQ(warmAll(warmer, store),
              (std::vector<std::string>{"clip clips/a.wav", "clip clips/click.wav",
                                        "sprite sprites/pad.png", "sprite sprites/star.png"}));
    EXPECT_EQ(warmer.left(), 0u);
    // Calling again after the end is allowed and asks the store for nothing more.
    EXPECT_FALSE(warmer.loadNext());
    EXPECT_EQ(store.asked.size(), 4u);
}

TEST(AssetWarmer, FindsTheShippedRoomsSoundsAndThePanelOfTheirParts) {
    RecordingAssetStore store;
    AssetWarmer warmer(store, BEATPAD_SHIPPED_ASSETS);
    const std::vector<std::string> asked = warmAll(warmer, store);
    for (const char* wanted : {"clip clips/set3_up.wav", "sprite sprites/panel.png",
                               "sprite sprites/char_left_2.png", "sprite sprites/block.png"}) {
        // Looks for each wanted entry anywhere in the list, so the shipped scenes may gain assets
        // without breaking the test.
        EXPECT_NE(std::find(asked.begin(), asked.end(), wanted), asked.end()) << wanted;
    }
}

TEST(AssetWarmer, WithoutScenesHasNothingToLoad) {
    testing::TemporaryDirectory root;
    RecordingAssetStore store;
    // The folder does not exist. Listing a missing folder with std::filesystem throws unless an
    // error code is passed, so this case has to end as an empty list and not as an exception.
    AssetWarmer warmer(store, root.path() / "missing");
    EXPECT_FALSE(warmer.loadNext());
    EXPECT_TRUE(store.asked.empty());
}

}  // namespace
}  // namespace beatpad
