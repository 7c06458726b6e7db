/*
 * Saves a tiny picture to paths of different kinds and compares what savePngFile reports with what
 * is expected. The parameter's function prepares the path, the single test body saves there, and
 * an expected empty problem means the file's first bytes are read back as well.
 */
#include "platform/sdl/png_file.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/temporary_directory.h"

namespace beatpad {
namespace {

namespace fs = std::filesystem;

struct PngPath {
    const char* name;
    // Makes what is at the path; returns the path.
    fs::path (*make)(const fs::path& folder);
    // Empty when the save must succeed. Otherwise the whole text has to match, so rewording a
    // message in the writer means changing it here too.
    std::optional<std::string> problem;
};

class SavingAPng : public ::testing::TestWithParam<PngPath> {};

// Shots and the transition tool's frames and contact sheet are written only
// into regular files: anything else is left as it was, a FIFO not waited on.
TEST_P(SavingAPng, WritesOnlyARegularFile) {
    testing::TemporaryDirectory folder;
    const fs::path file = GetParam().make(folder.path());
    // Three RGB24 pixels take 9 bytes, but SDL pads a row to a multiple of four, so a writer that
    // ignored the pitch would go wrong from the second row on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(savePngFile(*surface, file), GetParam().problem);
    SDL_FreeSurface(surface);
    if (!GetParam().problem) {
        std::ifstream in(file, std::ios::binary);
        // If the file can't be opened or is too short, the zero bytes left here make the
        // comparison below fail.
        std::string start(8, '\0');
        in.read(start.data(), 8);
        EXPECT_EQ(start, "\x89PNG\r\n\x1A\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SavingAPng,
    ::testing::Values(PngPath{"ANewFile", [](const fs::path& folder) { return folder / "a.png"; },
                              std::nullopt},
                      PngPath{"AnOldFileIsReplaced",
                              [](const fs::path& folder) {
                                  // The temporary stream is closed at the end of this statement,
                                  // so the old content is on disk before the path is returned.
                                  std::ofstream(folder / "a.png") << std::string(100000, 'x');
                                  return folder / "a.png";
                              },
                              std::nullopt},
                      PngPath{"AFifo",
                              [](const fs::path& folder) {
                                  // Nobody reads from this FIFO, so a plain blocking open for
                                  // writing would hang the test instead of failing it.
                                  EXPECT_EQ(::mkfifo((folder / "a.png").c_str(), 0600), 0);
                                  return folder / "a.png";
                              },
                              "it is a FIFO, not a regular file"},
                      PngPath{"AFolder",
                              [](const fs::path& folder) {
                                  fs::create_directory(folder / "a.png");
                                  return folder / "a.png";
                              },
                              "it is a folder, not a regular file"},
                      PngPath{"ADevice", [](const fs::path&) { return fs::path("/dev/full"); },
                              "it is a character device, not a regular file"},
                      PngPath{"UnderAFile",
                              [](const fs::path& folder) {
                                  // A regular file stands where the path needs a folder, so the
                                  // system's own error text ends the expected message.
                                  std::ofstream(folder / "plain") << "x";
                                  return folder / "plain/a.png";
                              },
                              "it cannot be written: Not a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad
