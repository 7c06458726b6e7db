#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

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

struct WindowShape {
    const char* name;
    int width;
    int height;
    friend void PrintTo(const WindowShape& s, std::ostream* os) { *os << s.name; }
};

// Where a point of the 540x960 design lands in a window of that size: the
// view is the largest 9:16 rectangle that fits, centred.
std::pair<std::string, std::string> inWindow(const WindowShape& shape, double x, double y) {
    double scale = std::min(shape.width / 540.0, shape.height / 960.0);
    double left = (shape.width - 540.0 * scale) / 2.0;
    double top = (shape.height - 960.0 * scale) / 2.0;
    return {std::to_string(static_cast<int>(std::lround(left + x * scale))),
            std::to_string(static_cast<int>(std::lround(top + y * scale)))};
}

// A screen on which every shape below lies whole where the window opens.
class AppWindow : public WindowTest, public ::testing::WithParamInterface<WindowShape> {
  protected:
    AppWindow() { screen = "1600x1200x24"; }
};

TEST_P(AppWindow, ClickingAPadAndTheStarWhereTheyAreDrawnPlaysThemAndTheCharacterDances) {
    const WindowShape& shape = GetParam();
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
    Finished resized = resize(window, shape.width, shape.height);
    ASSERT_EQ(resized.status, 0) << resized.errors;
    // The first scene's uncovering takes half a second; blocks on screen
    // catch the pointer. The new size shows from the next frame.
    std::this_thread::sleep_for(1500ms);
    // 100 design pixels to a unit from the view's centre: "Choose 1" stands
    // at (-1.75, -0.55), "Pad Left" at (-1.75, -1.95), the star ("Cheer
    // Button") at (2.15, 2.95), near the right edge.
    auto click = [&](double x, double y) {
        auto [wx, wy] = inWindow(shape, x, y);
        Finished clicked = clickAt(window, wx, wy);
        ASSERT_EQ(clicked.status, 0) << clicked.errors;
    };
    // The chooser is drawn where it is clicked: there the window does not
    // show the plain background that it shows at its right edge (a bar, or
    // the empty right side of the view).
    if (std::optional<PngImage> shown = windowShot(window)) {
        auto [cx, cy] = inWindow(shape, 95, 535);
        ASSERT_EQ(shown->width, shape.width);
        EXPECT_FALSE(shown->at(std::stoi(cx), std::stoi(cy)) ==
                     shown->at(shape.width - 3, shape.height / 2))
            << "nothing drawn where Choose 1 is clicked";
    }
    click(95, 535);
    ASSERT_TRUE(app.waitForLine(
        [](const std::string& line) { return lineIs(line, "scene-loaded 1 Pads 1"); }, 30s))
        << joined(app.outputLines()) << app.errorText();
    std::this_thread::sleep_for(1500ms);

    click(95, 675);
    EXPECT_TRUE(app.waitForLine(
        [](const std::string& line) { return lineIs(line, "trigger PPP Player_Left"); }, 30s))
        << joined(app.outputLines());
    EXPECT_TRUE(std::any_of(app.outputLines().begin(), app.outputLines().end(),
                            [](const std::string& line) {
                                return lineStarts(line, "clip Pad Left clips/set1_left.wav");
                            }));
    click(485, 185);
    EXPECT_TRUE(app.waitForLine(
        [](const std::string& line) { return lineStarts(line, "clip Cheer Button"); }, 30s))
        << joined(app.outputLines());
    // Give the mixer time to play the clip into the recording.
    std::this_thread::sleep_for(1000ms);
    app.signal(SIGTERM);
    EXPECT_EQ(app.wait(), 0) << app.errorText();

    std::optional<int> peak = peakOf(mix);
    ASSERT_TRUE(peak.has_value()) << "no sound recorded";
    // The clip peaks near -7 dBFS and plays twice at once.
    EXPECT_GT(*peak, 3000);
}

INSTANTIATE_TEST_SUITE_P(Shapes, AppWindow,
                         ::testing::Values(WindowShape{"Design", 540, 960},
                                           WindowShape{"Landscape", 1000, 600},
                                           WindowShape{"TallPhone", 443, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad::testing
