/*
 * Loads sprites and sound clips from files written on the spot and checks both what the asset
 * store returns and what it logs. A test puts its files under a temporary root first, then asks
 * the store for a path relative to that root, then looks at the reference and at the captured
 * messages. Bad settings beside a good picture must end in a warning and default values, while an
 * asset that cannot be loaded must end in an empty reference and one error. The PNG header check
 * is also called directly, on bytes held in memory.
 */
#include "platform/sdl/sdl_asset_store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "headless_view.h"
#include "platform/log.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sprite_import.h"
#include "platform/sdl/wav_writer.h"
#include "support/captured_log.h"

namespace beatpad {
namespace {

using testing::CapturedLog;

// Writes a picture filled with one opaque colour. The directory must exist already. A failed
// ASSERT leaves only this helper, so the calling test runs on with the failure recorded.
void writePng(const std::filesystem::path& file, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the store can look at it.
    std::ofstream(file) << text;
}

// Members are built in the order declared. The store is given the root path, the view's textures
// and the audio output, so these have to stay above it. The log comes last and so holds nothing
// from the building of the others.
struct AssetFixture : ::testing::Test {
    testing::HeadlessView view;
    SdlAudioOutput audio;
    testing::TemporaryDirectory root;
    SdlAssetStore store{root.path(), view.textures, audio};
    CapturedLog log;

    // Runs after the store has been built. The writers above create files but no directories, so
    // the sprites folder has to be there before a test body starts.
    AssetFixture() { std::filesystem::create_directories(root.path() / "sprites"); }

    std::vector<std::string> errors() const { return log.texts(LogLevel::Error); }

    // Asks for exactly one error, so a message logged twice fails just as a missing one does. The
    // size is tested first, which keeps errors()[0] from being read on an empty list.
    bool oneErrorNaming(const std::string& part) const {
        return errors().size() == 1 && errors()[0].find(part) != std::string::npos;
    }
};

TEST_F(AssetFixture, BlockPictureIsOneWorldUnitAroundItsCentre) {
    // With no settings file the scale is 100 pixels per unit, so 100 pixels make 100 / 100 = 1
    // unit on each side.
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
    // The settings file carries the picture's whole name plus .json. At 50 pixels per unit the 200
    // x 50 picture measures 200 / 50 = 4 by 50 / 50 = 1 units.
    writeText(root.path() / "sprites/wide.png.json", R"({"pixelsPerUnit": 50, "pivot": [0, 1]})");
    SpriteRef wide = store.sprite("sprites/wide.png");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->worldSize(), glm::vec2(4.0f, 1.0f));
    EXPECT_EQ(wide->pivot, glm::vec2(0.0f, 1.0f));
}

// One settings file that must be refused. The name becomes part of the test's name, so it has to
// be unique and made of letters and digits, and the message is a fragment looked for anywhere in
// the warning.
struct BadSettings {
    const char* name;
    const char* json;
    const char* message;
    // GoogleTest finds this by argument lookup. Without it a failing case would be shown as the
    // raw bytes of the struct, which are only pointers.
    friend void PrintTo(const BadSettings& c, std::ostream* os) { *os << c.name; }
};

// GoogleTest builds a new fixture for each case, so the same file names can be used again and the
// log starts empty.
class BadSpriteSettings : public AssetFixture, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadSpriteSettings, AreReportedAndTheDefaultsKept) {
    writePng(root.path() / "sprites/odd.png", 100, 100);
    writeText(root.path() / "sprites/odd.png.json", GetParam().json);
    SpriteRef odd = store.sprite("sprites/odd.png");
    ASSERT_NE(odd, nullptr) << "the picture itself is fine";
    // The scale and the pivot are both checked whichever of them was bad: one wrong value must not
    // leave the other changed.
    EXPECT_EQ(odd->pixelsPerUnit, 100.0f);
    EXPECT_EQ(odd->pivot, glm::vec2(0.5f, 0.5f));
    // The sprite draws, at the defaults: a warning, not an error.
    EXPECT_TRUE(errors().empty()) << ::testing::PrintToString(errors());
    std::vector<std::string> warnings = log.texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
    // The warning has to name the settings file and not just the picture, since the settings file
    // is the one to mend.
    EXPECT_NE(warnings[0].find("odd.png.json: "), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(GetParam().message), std::string::npos) << warnings[0];
    // The JSON library's own exception tag must not show in the text.
    EXPECT_EQ(warnings[0].find("json.exception"), std::string::npos) << warnings[0];
}

// In KeyTwice both values would be valid alone, so only the repetition can be the ground for
// refusal. DeeplyNested joins its literals into one run of brackets that are never closed, yet the
// depth is what must be reported, so the limit has to act before the parser meets the end of the
// text. A message starting with a slash is the path of the offending value inside the JSON.
INSTANTIATE_TEST_SUITE_P(
    AssetStore, BadSpriteSettings,
    ::testing::Values(BadSettings{"NotJson", "{pixelsPerUnit", "parse error"},
                      BadSettings{"KeyTwice", R"({"pixelsPerUnit": 50, "pixelsPerUnit": 60})",
                                  "/pixelsPerUnit: the key \"pixelsPerUnit\" is given twice"},
                      BadSettings{"DeeplyNested", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                                                  "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                                                  "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
                                  "nested deeper than 128 levels"},
                      BadSettings{"NotAnObject", "[1, 2]", "expected an object"},
                      BadSettings{"ZeroScale", R"({"pixelsPerUnit": 0})", "/pixelsPerUnit"},
                      BadSettings{"TextScale", R"({"pixelsPerUnit": "big"})", "/pixelsPerUnit"},
                      BadSettings{"ShortPivot", R"({"pivot": [0.5]})", "/pivot"},
                      BadSettings{"TextPivot", R"({"pivot": ["a", 1]})", "/pivot"}),
    [](const auto& info) { return info.param.name; });

// One asset that cannot be loaded, either absent or with unusable content. The sprite flag picks
// which of the store's two loading methods is tried.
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
    // Sprite and clip references are different types, so both are turned into bool to give the
    // conditional expression one type.
    auto load = [&] {
        return u.sprite ? static_cast<bool>(store.sprite(u.path))
                        : static_cast<bool>(store.clip(u.path));
    };
    EXPECT_FALSE(load());
    // The second request must fail as quietly as a remembered result: if the failure were logged
    // again there would be two errors and the check below would not hold.
    EXPECT_FALSE(load());
    EXPECT_TRUE(oneErrorNaming((root.path() / u.path).string()))
        << ::testing::PrintToString(errors());
}

// The broken files have the right extension but the wrong content. The broken clip even starts
// with the RIFF tag of a real WAV, so those four letters alone must not be enough.
INSTANTIATE_TEST_SUITE_P(
    AssetStore, UnloadableAsset,
    ::testing::Values(Unloadable{"MissingSprite", "sprites/none.png", nullptr, true},
                      Unloadable{"BrokenSprite", "sprites/broken.png", "not a png", true},
                      Unloadable{"MissingClip", "clip.wav", nullptr, false},
                      Unloadable{"BrokenClip", "broken.wav", "RIFF but not really", false}),
    [](const auto& info) { return info.param.name; });

// A CRC-32 as PNG chunks carry it, so that the decoder believes a header.
std::uint32_t pngCrc(const unsigned char* bytes, std::size_t size) {
    // CRC-32 starts from all ones and is inverted at the end. Leaving out either step gives a
    // checksum that a PNG decoder rejects.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the low bit from zero gives a mask: 0 - 1 wraps to 0xFFFFFFFF and 0 - 0
            // stays 0. The polynomial, in its bit-reversed form, is therefore mixed in only when a
            // one is shifted out.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Overwrites four bytes, the most significant first, as PNG stores its numbers: 8193 is 0x2001 and
// becomes 00 00 20 01. The string must already reach at least four bytes past the position, as
// nothing is appended.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    }
}

// A real 1 x 1 PNG whose header then claims another size, its CRC mended:
// a hundred bytes on disk that a decoder would take at their word.
void writePngClaiming(const std::filesystem::path& file, std::uint32_t width,
                      std::uint32_t height) {
    writePng(file, 1, 1);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same path is opened again for writing below.
    in.close();
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and CRC 4.
    // Together that is 33, so every offset patched below lies inside the file.
    ASSERT_GT(bytes.size(), 33u);
    putBigEndian(bytes, 16, width);
    putBigEndian(bytes, 20, height);
    // The CRC covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, and is stored
    // right after them at 29. It has to be worked out after width and height are replaced, or it
    // would match the old header.
    putBigEndian(bytes, 29, pngCrc(reinterpret_cast<const unsigned char*>(bytes.data()) + 12, 17));
    std::ofstream(file, std::ios::binary) << bytes;
}

// A picture size and whether the store should accept it. The expected error text is built from
// these same numbers.
struct PictureSize {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    bool real;  // a picture of that size, else only a header that claims it
    bool loads;
    friend void PrintTo(const PictureSize& c, std::ostream* os) { *os << c.name; }
};

class SpriteSize : public AssetFixture, public ::testing::WithParamInterface<PictureSize> {};

TEST_P(SpriteSize, IsCheckedBeforeThePictureIsDecoded) {
    const PictureSize& p = GetParam();
    const std::filesystem::path file = root.path() / "sprites/big.png";
    if (p.real) {
        writePng(file, static_cast<int>(p.width), static_cast<int>(p.height));
    } else {
        writePngClaiming(file, p.width, p.height);
    }
    SpriteRef sprite = store.sprite("sprites/big.png");
    if (p.loads) {
        ASSERT_NE(sprite, nullptr) << ::testing::PrintToString(errors());
        EXPECT_EQ(sprite->width, static_cast<int>(p.width));
        EXPECT_EQ(sprite->height, static_cast<int>(p.height));
        EXPECT_TRUE(errors().empty()) << ::testing::PrintToString(errors());
        return;
    }
    EXPECT_EQ(sprite, nullptr);
    // The error must quote the size found in the header, which for the claimed sizes differs from
    // the single pixel really in the file.
    const std::string size = std::to_string(p.width) + " x " + std::to_string(p.height);
    ASSERT_TRUE(oneErrorNaming(file.string())) << ::testing::PrintToString(errors());
    EXPECT_NE(errors()[0].find(size + " pixels; a sprite has 1 to 8192 pixels on each side"),
              std::string::npos)
        << errors()[0];
}

// The first three cases keep the other side at 1, so each limit is met alone and the files stay
// small. A 65535 x 65535 picture at four bytes a pixel would need about 17 GB, so it has to be
// refused from the header alone. For the last case even width times height no longer fits in 32
// bits.
INSTANTIATE_TEST_SUITE_P(AssetStore, SpriteSize,
                         ::testing::Values(PictureSize{"LongestAllowedSide", 8192, 1, true, true},
                                           PictureSize{"OnePixelTooWide", 8193, 1, true, false},
                                           PictureSize{"OnePixelTooTall", 1, 8193, true, false},
                                           PictureSize{"HeaderClaims65535Square", 65535, 65535,
                                                       false, false},
                                           PictureSize{"HeaderClaimsTheLargestPng", 0x7FFFFFFF,
                                                       0x7FFFFFFF, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST(PngHeader, NamesWhatIsWrongWithTheFirstBytes) {
    // The length is passed because the text contains zero bytes, at the first of which a plain C
    // string would end. The 24 bytes are signature 8, chunk length 4, type 4, width 4 (16) and
    // height 4 (32).
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x20", 24);
    auto problem = [](const std::string& bytes) {
        return pngHeaderProblem(
                   std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
            .value_or("none");
    };
    EXPECT_EQ(problem(png), "none");
    // One byte short of the end of the height, so the size cannot be read in full.
    EXPECT_EQ(problem(png.substr(0, 23)), "not a PNG file");
    // Six bytes are swapped for six others, so the length stays 24 and only the signature is
    // wrong.
    EXPECT_EQ(problem("GIF89a" + png.substr(6)), "not a PNG file");
    // Keeps everything up to the width and sets both sides to zero, the value just below the
    // allowed range.
    EXPECT_EQ(problem(png.substr(0, 16) + std::string(8, '\0')),
              "the picture is 0 x 0 pixels; a sprite has 1 to 8192 pixels on each side");
}

TEST_F(AssetFixture, ClipKnowsItsLength) {
    {
        // The inner block ends the writer's life before the store opens the file.
        WavWriter wav(root.path() / "tone.wav", 22050, 1);
        // 11025 samples on one channel at 22050 a second last half a second.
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
