#include "platform/sdl/sdl_asset_store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "headless_view.h"
#include "platform/log.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/wav_writer.h"
#include "support/captured_log.h"

namespace beatpad {
namespace {

using testing::CapturedLog;

void writePng(const std::filesystem::path& file, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

struct AssetFixture : ::testing::Test {
    testing::HeadlessView view;
    SdlAudioOutput audio;
    testing::TemporaryDirectory root;
    SdlAssetStore store{root.path(), view.textures, audio};
    CapturedLog log;

    AssetFixture() { std::filesystem::create_directories(root.path() / "sprites"); }

    std::vector<std::string> errors() const { return log.texts(LogLevel::Error); }

    bool oneErrorNaming(const std::string& part) const {
        return errors().size() == 1 && errors()[0].find(part) != std::string::npos;
    }
};

TEST_F(AssetFixture, BlockPictureIsOneWorldUnitAroundItsCentre) {
    writePng(root.path() / "sprites/block.png", 100, 100);
    SpriteRef block = store.sprite("sprites/block.png");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->path, "sprites/block.png");
    EXPECT_EQ(block->worldSize(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(block->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_GE(block->texture, 0);
    EXPECT_EQ(store.sprite("sprites/block.png"), block) << "one asset per path";
    EXPECT_TRUE(errors().empty());
}

TEST_F(AssetFixture, SettingsFileNextToThePictureOverridesTheDefaults) {
    writePng(root.path() / "sprites/wide.png", 200, 50);
    writeText(root.path() / "sprites/wide.png.json", R"({"pixelsPerUnit": 50, "pivot": [0, 1]})");
    SpriteRef wide = store.sprite("sprites/wide.png");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->worldSize(), glm::vec2(4.0f, 1.0f));
    EXPECT_EQ(wide->pivot, glm::vec2(0.0f, 1.0f));
}

struct BadSettings {
    const char* name;
    const char* json;
    const char* message;
    friend void PrintTo(const BadSettings& c, std::ostream* os) { *os << c.name; }
};

class BadSpriteSettings : public AssetFixture, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadSpriteSettings, AreReportedAndTheDefaultsKept) {
    writePng(root.path() / "sprites/odd.png", 100, 100);
    writeText(root.path() / "sprites/odd.png.json", GetParam().json);
    SpriteRef odd = store.sprite("sprites/odd.png");
    ASSERT_NE(odd, nullptr) << "the picture itself is fine";
    EXPECT_EQ(odd->pixelsPerUnit, 100.0f);
    EXPECT_EQ(odd->pivot, glm::vec2(0.5f, 0.5f));
    ASSERT_TRUE(oneErrorNaming("odd.png.json")) << ::testing::PrintToString(errors());
    EXPECT_NE(errors()[0].find(GetParam().message), std::string::npos) << errors()[0];
}

INSTANTIATE_TEST_SUITE_P(
    AssetStore, BadSpriteSettings,
    ::testing::Values(BadSettings{"NotJson", "{pixelsPerUnit", "parse error"},
                      BadSettings{"NotAnObject", "[1, 2]", "expected an object"},
                      BadSettings{"ZeroScale", R"({"pixelsPerUnit": 0})", "/pixelsPerUnit"},
                      BadSettings{"TextScale", R"({"pixelsPerUnit": "big"})", "/pixelsPerUnit"},
                      BadSettings{"ShortPivot", R"({"pivot": [0.5]})", "/pivot"},
                      BadSettings{"TextPivot", R"({"pivot": ["a", 1]})", "/pivot"}),
    [](const auto& info) { return info.param.name; });

struct Unloadable {
    const char* name;
    const char* path;
    const char* content;  // null: no file at all
    bool sprite;
    friend void PrintTo(const Unloadable& c, std::ostream* os) { *os << c.name; }
};

class UnloadableAsset : public AssetFixture, public ::testing::WithParamInterface<Unloadable> {};

TEST_P(UnloadableAsset, IsNoneWithOneErrorNamingTheFile) {
    const Unloadable& u = GetParam();
    if (u.content != nullptr) {
        writeText(root.path() / u.path, u.content);
    }
    auto load = [&] {
        return u.sprite ? static_cast<bool>(store.sprite(u.path))
                        : static_cast<bool>(store.clip(u.path));
    };
    EXPECT_FALSE(load());
    EXPECT_FALSE(load());
    EXPECT_TRUE(oneErrorNaming((root.path() / u.path).string()))
        << ::testing::PrintToString(errors());
}

INSTANTIATE_TEST_SUITE_P(
    AssetStore, UnloadableAsset,
    ::testing::Values(Unloadable{"MissingSprite", "sprites/none.png", nullptr, true},
                      Unloadable{"BrokenSprite", "sprites/broken.png", "not a png", true},
                      Unloadable{"MissingClip", "clip.wav", nullptr, false},
                      Unloadable{"BrokenClip", "broken.wav", "RIFF but not really", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AssetFixture, ClipKnowsItsLength) {
    {
        WavWriter wav(root.path() / "tone.wav", 22050, 1);
        std::vector<std::int16_t> samples(11025, 1000);
        wav.write(samples.data(), samples.size());
    }
    AudioClipRef tone = store.clip("tone.wav");
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->path, "tone.wav");
    EXPECT_NEAR(tone->lengthSeconds, 0.5f, 0.01f);
    EXPECT_EQ(store.clip("tone.wav"), tone);
}

}  // namespace
}  // namespace beatpad
