#include "gif_writer.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace beatpad {
namespace {

constexpr int kWidth = 5;
constexpr int kHeight = 3;

std::vector<std::uint8_t> frameOf(std::uint8_t seed) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        rgb.push_back(static_cast<std::uint8_t>(seed + 17 * i));
        rgb.push_back(static_cast<std::uint8_t>(255 - seed - 5 * i));
        rgb.push_back(static_cast<std::uint8_t>(i % 2 == 0 ? seed : 0));
    }
    return rgb;
}

class GifWriterTest : public ::testing::Test {
  protected:
    ~GifWriterTest() override { std::filesystem::remove(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("gif_writer_test_" + std::to_string(::getpid()) + ".gif");
};

TEST_F(GifWriterTest, FramesReadBackWithTheirPixelsDelaysAndALoop) {
    const std::vector<std::vector<std::uint8_t>> frames{frameOf(0), frameOf(90), frameOf(200)};
    const std::array<int, 3> delays{5, 8, 100};
    {
        GifWriter gif(path, kWidth, kHeight);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            gif.addFrame(frames[i], delays[i]);
        }
        gif.close();
    }

    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    EXPECT_EQ(gif->SWidth, kWidth);
    EXPECT_EQ(gif->SHeight, kHeight);
    ASSERT_EQ(gif->ImageCount, 3);

    bool loops = false;
    const SavedImage& first = gif->SavedImages[0];
    for (int e = 0; e < first.ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = first.ExtensionBlocks[e];
        loops |= block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                 std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0";
    }
    EXPECT_TRUE(loops);

    for (int f = 0; f < gif->ImageCount; ++f) {
        SCOPED_TRACE(f);
        const SavedImage& image = gif->SavedImages[f];
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, f, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, delays[static_cast<std::size_t>(f)]);
        const ColorMapObject* map = image.ImageDesc.ColorMap;
        ASSERT_NE(map, nullptr);
        for (int p = 0; p < kWidth * kHeight; ++p) {
            const GifColorType& colour = map->Colors[image.RasterBits[p]];
            const auto& expected = frames[static_cast<std::size_t>(f)];
            EXPECT_EQ(
                (std::array<int, 3>{colour.Red, colour.Green, colour.Blue}),
                (std::array<int, 3>{expected[3 * p], expected[3 * p + 1], expected[3 * p + 2]}))
                << "pixel " << p;
        }
    }
    DGifCloseFile(gif, &error);
}

TEST_F(GifWriterTest, FrameOfTheWrongSizeIsRefused) {
    GifWriter gif(path, kWidth, kHeight);
    EXPECT_THROW(gif.addFrame(std::vector<std::uint8_t>(3), 5), std::invalid_argument);
}

// Nothing is written where a file cannot be, or where something other than a
// file is.
TEST(GifWriter, UnwritablePlacesAreNamedWithTheReason) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const struct {
        std::filesystem::path path;
        std::string reason;
    } cases[] = {{"/nonexistent-folder/preview.gif", "cannot be written"},
                 {folder, "is a folder, not a regular file"}};
    for (const auto& place : cases) {
        SCOPED_TRACE(place.path);
        try {
            GifWriter gif(place.path, 2, 2);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(place.path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(place.reason), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace beatpad
