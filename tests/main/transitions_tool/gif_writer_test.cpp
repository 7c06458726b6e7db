/*
 * Writes small GIFs with GifWriter, reads them back with giflib and compares each pixel, each
 * delay and the loop marker with what was put in. A frame goes in as a flat run of RGB bytes and
 * comes back as palette indices, which are looked up in the frame's own colour map before the
 * comparison. The rest covers refusals: a frame of the wrong length throws std::invalid_argument,
 * and a path that cannot become a regular file throws std::runtime_error from the constructor.
 * File names hold the process id, so that test processes running side by side do not share them.
 */
#include "gif_writer.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace beatpad {
namespace {

// The sides differ, so a writer that swapped width and height would be noticed.
constexpr int kWidth = 5;
constexpr int kHeight = 3;

// Builds 15 pixels of three bytes each, with sums wrapping at 256: for seed 200, pixel 4 has red
// 268 - 256 = 12. The red steps of 17 reach only 238, so no two pixels of a frame share a colour,
// and 15 colours fit a GIF palette of 256 without loss.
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
    // GIF delays are in hundredths of a second, so these are 0.05 s, 0.08 s and 1 s.
    const std::array<int, 3> delays{5, 8, 100};
    {
        GifWriter gif(path, kWidth, kHeight);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            gif.addFrame(frames[i], delays[i]);
        }
        // The file has to be finished before it is opened for reading below.
        gif.close();
    }

    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    // Opening reads only the header; the images and their count are there once DGifSlurp has run.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    EXPECT_EQ(gif->SWidth, kWidth);
    EXPECT_EQ(gif->SHeight, kHeight);
    // Fatal on a mismatch, as the loop below uses the image number as an index into the three
    // frames and delays.
    ASSERT_EQ(gif->ImageCount, 3);

    bool loops = false;
    const SavedImage& first = gif->SavedImages[0];
    for (int e = 0; e < first.ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = first.ExtensionBlocks[e];
        // The loop marker is an application extension ahead of the first image, so giflib keeps it
        // with that image. Its 11 bytes have no terminating zero, hence the explicit length. The
        // repeat count that follows it is not compared.
        loops |= block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                 std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0";
    }
    EXPECT_TRUE(loops);

    for (int f = 0; f < gif->ImageCount; ++f) {
        SCOPED_TRACE(f);
        const SavedImage& image = gif->SavedImages[f];
        GraphicsControlBlock control{};
        // This fails for an image without a graphics control block, so each frame has to carry its
        // own delay.
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, f, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, delays[static_cast<std::size_t>(f)]);
        const ColorMapObject* map = image.ImageDesc.ColorMap;
        ASSERT_NE(map, nullptr);
        for (int p = 0; p < kWidth * kHeight; ++p) {
            const GifColorType& colour = map->Colors[image.RasterBits[p]];
            const auto& expected = frames[static_cast<std::size_t>(f)];
            // Compared as integers so that a failure prints numbers. Pixel 1 of the frame with
            // seed 90 is expected to be 107, 160, 0.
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
    // Three bytes are one pixel, where 5 x 3 pixels need 45.
    EXPECT_THROW(gif.addFrame(std::vector<std::uint8_t>(3), 5), std::invalid_argument);
}

// The maker is a plain function pointer, so the lambdas in the table can capture nothing and get
// the folder as an argument.
struct UnwritableGif {
    const char* name;
    // Makes what is at the path; returns the path.
    std::filesystem::path (*make)(const std::filesystem::path& folder);
    const char* reason;
};

class AGifThatCannotBeWritten : public ::testing::TestWithParam<UnwritableGif> {};

// Refused at once, naming the file and why; a FIFO is not waited on.
TEST_P(AGifThatCannotBeWritten, IsRefusedNamingTheFile) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gif_writer_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = GetParam().make(folder);
    try {
        // The refusal has to come from the constructor, before any frame is added.
        GifWriter gif(file, 2, 2);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot write " + file.string() + ": " + GetParam().reason);
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AGifThatCannotBeWritten,
    ::testing::Values(UnwritableGif{"InAMissingFolder",
                                    [](const std::filesystem::path&) {
                                        return std::filesystem::path(
                                            "/nonexistent-folder/preview.gif");
                                    },
                                    "it cannot be written: No such file or directory"},
                      UnwritableGif{"AFifo",
                                    [](const std::filesystem::path& folder) {
                                        // Opening a FIFO for writing normally blocks until
                                        // somebody reads it, and nobody does here. A writer that
                                        // opened it without looking at its type first would hang
                                        // this test.
                                        EXPECT_EQ(::mkfifo((folder / "p.gif").c_str(), 0600), 0);
                                        return folder / "p.gif";
                                    },
                                    "it is a FIFO, not a regular file"},
                      UnwritableGif{"AFolder",
                                    [](const std::filesystem::path& folder) {
                                        std::filesystem::create_directory(folder / "p.gif");
                                        return folder / "p.gif";
                                    },
                                    "it is a folder, not a regular file"},
                      UnwritableGif{"ADevice",
                                    [](const std::filesystem::path&) {
                                        // This device exists and takes writes, so an open would
                                        // succeed; only its file type gives a reason to refuse it.
                                        return std::filesystem::path("/dev/null");
                                    },
                                    "it is a character device, not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad
