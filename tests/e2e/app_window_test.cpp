#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "window_test_fixture.h"

namespace beatpad::testing {
namespace {

using namespace std::chrono_literals;

// The loudest 16-bit sample in the data chunk of a WAV file; none when the
// file has no data chunk.
std::optional<int> peakOf(const fs::path& wav) {
    std::string bytes = readFile(wav);
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            int peak = 0;
            std::size_t end = std::min(bytes.size(), at + 8 + size);
            for (std::size_t i = at + 8; i + 1 < end; i += 2) {
                std::int16_t sample = 0;
                std::memcpy(&sample, bytes.data() + i, 2);
                peak = std::max(peak, std::abs(static_cast<int>(sample)));
            }
            return peak;
        }
        at += 8 + size;
    }
    return std::nullopt;
}

bool lineIs(const std::string& line, const std::string& event) {
    std::size_t space = line.find(' ', 7);
    return line.rfind("trace: ", 0) == 0 && space != std::string::npos &&
           line.compare(space + 1, std::string::npos, event) == 0;
}

bool lineStarts(const std::string& line, const std::string& event) {
    std::size_t space = line.find(' ', 7);
    return line.rfind("trace: ", 0) == 0 && space != std::string::npos &&
           line.compare(space + 1, event.size(), event) == 0;
}

class AppWindow : public WindowTest {};

TEST_F(AppWindow, ClickingAPadPlaysItsClipAndMakesTheCharacterDance) {
    fs::path mix = folder / "mix.wav";
    ChildProcess app({kProgram.string(), "--assets", kShippedAssets.string(), "--prefs",
                      prefs.string(), "--trace", "--record", mix.string()},
                     environment, folder);
    ASSERT_TRUE(app.waitForLine(
        [](const std::string& line) { return lineIs(line, "scene-loaded 0 Menu"); }, 30s))
        << joined(app.outputLines()) << app.errorText();

    Finished search = searchWindow();
    ASSERT_EQ(search.status, 0) << search.errors;
    ASSERT_FALSE(search.lines.empty());
    const std::string window = search.lines.front();
    // The view is the whole 540x960 window, 100 pixels to a unit from its
    // centre: "Choose 1" stands at (-1.75, -0.55), "Pad Left" at (-1.75, -1.95).
    auto click = [&](const char* x, const char* y) {
        Finished clicked = clickAt(window, x, y);
        ASSERT_EQ(clicked.status, 0) << clicked.errors;
    };
    click("95", "535");
    ASSERT_TRUE(app.waitForLine(
        [](const std::string& line) { return lineIs(line, "scene-loaded 1 Pads 1"); }, 30s))
        << joined(app.outputLines()) << app.errorText();
    // The uncovering takes half a second; blocks on screen catch the pointer.
    std::this_thread::sleep_for(1500ms);

    click("95", "675");
    EXPECT_TRUE(app.waitForLine(
        [](const std::string& line) { return lineIs(line, "trigger PPP Player_Left"); }, 30s))
        << joined(app.outputLines());
    EXPECT_TRUE(std::any_of(app.outputLines().begin(), app.outputLines().end(),
                            [](const std::string& line) {
                                return lineStarts(line, "clip Pad Left clips/set1_left.wav");
                            }));
    // Give the mixer time to play the clip into the recording.
    std::this_thread::sleep_for(1000ms);
    app.signal(SIGTERM);
    EXPECT_EQ(app.wait(), 0) << app.errorText();

    std::optional<int> peak = peakOf(mix);
    ASSERT_TRUE(peak.has_value()) << "no sound recorded";
    // The clip peaks near -7 dBFS and plays twice at once.
    EXPECT_GT(*peak, 3000);
}

}  // namespace
}  // namespace beatpad::testing
