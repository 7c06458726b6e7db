// beatpad-transitions preview run as a person runs it, its files read back.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/png_image.h"
#include "support/temporary_directory.h"

namespace beatpad {
namespace {

using testing::PngImage;
using testing::Rgb;
using testing::TemporaryDirectory;

const std::filesystem::path kScenes = BEATPAD_TOOL_TEST_SCENES;
// Built from kScenes, so it has to stay below it: globals of one file are initialised in the order
// they are written.
const std::string kTwoTransitioners = (kScenes / "two_transitioners.json").string();

// Returns the status from std::system, which is 0 when the tool ran and exited with 0. The tool's
// error output is thrown away.
int runTool(const std::string& arguments) {
    const std::string command =
        std::string(BEATPAD_TRANSITIONS_TOOL) + " " + arguments + " 2>/dev/null";
    return std::system(command.c_str());
}

// Every frame of a GIF whose frames each cover the whole picture.
std::vector<std::vector<Rgb>> readGifFrames(const std::filesystem::path& file) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
    if (gif == nullptr) {
        ADD_FAILURE() << GifErrorString(error);
        return {};
    }
    std::vector<std::vector<Rgb>> frames;
    if (DGifSlurp(gif) == GIF_OK) {
        for (int f = 0; f < gif->ImageCount; ++f) {
            const SavedImage& image = gif->SavedImages[f];
            // A frame's own colour map goes before the one shared by the whole file.
            const ColorMapObject* map =
                image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
            std::vector<Rgb>& frame = frames.emplace_back();
            for (int p = 0; p < image.ImageDesc.Width * image.ImageDesc.Height; ++p) {
                const GifColorType& colour = map->Colors[image.RasterBits[p]];
                frame.push_back({colour.Red, colour.Green, colour.Blue});
            }
        }
    } else {
        ADD_FAILURE() << GifErrorString(gif->Error);
    }
    DGifCloseFile(gif, &error);
    return frames;
}

// A missing or unreadable picture is recorded as a failure and gives no pixels, so the caller
// carries on and its comparison fails as well.
std::vector<Rgb> readPng(const std::filesystem::path& file) {
    const std::optional<PngImage> image = PngImage::read(file);
    if (!image) {
        ADD_FAILURE() << "no PNG at " << file;
        return {};
    }
    return image->pixels;
}

// Plays the transition once into a GIF, then asks for single points of it as PNGs with the same
// seed and size. Both ways have to give the same pixels.
TEST(PreviewScene, FrameAtAPointIsThePlaybacksFrameAfterAsManySteps) {
    TemporaryDirectory folder;
    const std::filesystem::path gif = folder.path() / "played.gif";
    // At 50 frames a second each frame takes one fixed step of 0.02 s.
    ASSERT_EQ(runTool("preview --scene " + kTwoTransitioners +
                      " --object Other --size 40x60 --seed 3 --fps 50 --out " + gif.string()),
              0);
    const std::vector<std::vector<Rgb>> frames = readGifFrames(gif);
    // The transition and block animation times are 0.2 s and 0.1 s: 15 steps.
    ASSERT_GE(frames.size(), 16u);
    // The 0.3 s of animation are 15 steps of 0.02 s, and a point is that share of them, to the
    // nearest step: 0.5 gives 7.5 and so frame 8, 0.75 gives 11.25 and so frame 11. Frame 0 is the
    // one before any step, which is why 16 frames are needed.
    const struct {
        const char* at;
        std::size_t frame;
    } points[] = {{"0", 0}, {"0.2", 3}, {"0.5", 8}, {"0.75", 11}, {"1", 15}};
    for (const auto& point : points) {
        SCOPED_TRACE(point.at);
        const std::filesystem::path png = folder.path() / (std::string(point.at) + ".png");
        ASSERT_EQ(runTool("preview --scene " + kTwoTransitioners +
                          " --object Other --size 40x60 --seed 3 --at " + point.at + " --out " +
                          png.string()),
                  0);
        EXPECT_EQ(readPng(png), frames[point.frame]);
    }
    // Without these, a preview that never changed would pass the comparisons above.
    EXPECT_NE(frames[3], frames[8]);
    EXPECT_NE(frames[8], frames[15]);
}

TEST(PreviewScene, ObjectChoosesTheTransitionerThatPlays) {
    TemporaryDirectory folder;
    // One transitioner is named by its path below a parent and the other by its name alone, and
    // their blocks differ in colour, so the colour on the screen tells which one played.
    const struct {
        const char* object;
        Rgb colour;
    } cases[] = {{"Stage/Cover", {255, 0, 0}}, {"Other", {0, 0, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const std::filesystem::path png = folder.path() / "covered.png";
        // Once the last blocks have landed the screen is covered in their colour.
        ASSERT_EQ(runTool("preview --scene " + kTwoTransitioners + " --object " + c.object +
                          " --size 40x60 --at 1 --out " + png.string()),
                  0);
        const std::vector<Rgb> pixels = readPng(png);
        ASSERT_EQ(pixels.size(), 40u * 60u);
        // The middle of the picture: row 30, column 20, in rows of 40 pixels. The first and last
        // pixels add two opposite corners.
        EXPECT_EQ(pixels[30 * 40 + 20], c.colour);
        EXPECT_EQ(pixels.front(), c.colour);
        EXPECT_EQ(pixels.back(), c.colour);
    }
}

// The point 0.4 is 6 of the 15 steps, while blocks are still arriving. At 1 the screen is covered
// in one colour whatever the seed, so a later point could not tell seeds apart.
TEST(PreviewScene, TheSeedDecidesTheFrame) {
    TemporaryDirectory folder;
    const auto frameWithSeed = [&](const std::string& seed, const std::string& name) {
        const std::filesystem::path png = folder.path() / name;
        // Not an ASSERT, as GoogleTest's fatal checks can only stand in functions that return
        // nothing, and this lambda returns the pixels.
        EXPECT_EQ(runTool("preview --scene " + kTwoTransitioners +
                          " --object Other --size 40x60 --at 0.4 --seed " + seed + " --out " +
                          png.string()),
                  0);
        return readPng(png);
    };
    const std::vector<Rgb> first = frameWithSeed("11", "a.png");
    // The same seed is run twice to show that nothing else that varies between runs gets into the
    // frame.
    EXPECT_EQ(frameWithSeed("11", "b.png"), first);
    EXPECT_NE(frameWithSeed("12", "c.png"), first);
}

}  // namespace
}  // namespace beatpad
