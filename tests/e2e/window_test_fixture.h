#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "support/png_image.h"
#include "virtual_display.h"

namespace beatpad::testing {

// A run of the program in a real window: an X server of the test's own, and
// xdotool to find the window and click into it. Skips when either is missing.
class WindowTest : public ProgramTest {
  protected:
    // For the program and xdotool: the display and what a windowed run needs.
    EnvironmentChanges environment;
    // The X server's screen, WIDTHxHEIGHTxDEPTH; set before SetUp.
    std::string screen = "1024x1024x24";

    void SetUp() override {
        ProgramTest::SetUp();
        xvfb_ = findProgram("Xvfb");
        xdotool_ = findProgram("xdotool");
        if (!xvfb_ || !xdotool_) {
            GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh installs them)";
        }
        display_.emplace(*xvfb_, folder, screen);
        ASSERT_FALSE(display_->name().empty()) << "Xvfb reported no display";
        environment = display_->environment();
    }
    void TearDown() override {
        display_.reset();
        ProgramTest::TearDown();
    }

    // The program on the test fixture's assets, tracing.
    std::vector<std::string> onTheFixture() const {
        return {kProgram.string(), "--assets",     kFixture.string(),
                "--prefs",         prefs.string(), "--trace"};
    }
    // Waits until the app has loaded the fixture's scene and its window is
    // there; the window's id, or empty after recording why not.
    std::string awaitFixtureWindow(ChildProcess& app) const {
        bool loaded = app.waitForLine(
            [](const std::string& line) { return line == "trace: 0 scene-loaded 0 Fixture"; },
            std::chrono::seconds(30));
        EXPECT_TRUE(loaded) << joined(app.outputLines()) << app.errorText();
        Finished search = searchWindow();
        EXPECT_EQ(search.status, 0) << search.errors;
        if (!loaded || search.lines.empty()) {
            return {};
        }
        return search.lines.front();
    }
    // Waits for the program's window; its id is the first line printed.
    Finished searchWindow() const {
        return runToEnd({xdotool_->string(), "search", "--sync", "--name", "^beatpad$"},
                        environment, folder, std::chrono::seconds(30));
    }
    // A left click at the point, in pixels from the window's top-left corner.
    Finished clickAt(const std::string& window, const std::string& x, const std::string& y) const {
        return runToEnd(
            {xdotool_->string(), "mousemove", "--sync", "--window", window, x, y, "click", "1"},
            environment, folder, std::chrono::seconds(30));
    }

    // The window's inside size, from xdotool getwindowgeometry.
    std::optional<std::pair<int, int>> windowSize(const std::string& window) const {
        Finished geometry = runToEnd({xdotool_->string(), "getwindowgeometry", "--shell", window},
                                     environment, folder, std::chrono::seconds(30));
        std::optional<int> width;
        std::optional<int> height;
        for (const std::string& line : geometry.lines) {
            if (line.rfind("WIDTH=", 0) == 0) {
                width = std::stoi(line.substr(6));
            } else if (line.rfind("HEIGHT=", 0) == 0) {
                height = std::stoi(line.substr(7));
            }
        }
        if (!width || !height) {
            return std::nullopt;
        }
        return std::make_pair(*width, *height);
    }
    // What the window shows, through xwd and ImageMagick; none when either is
    // missing or the capture fails. Only what lies on the screen is captured.
    std::optional<PngImage> windowShot(const std::string& window) const {
        std::optional<std::filesystem::path> xwd = findProgram("xwd");
        std::optional<std::filesystem::path> convert = findProgram("convert");
        if (!xwd || !convert) {
            return std::nullopt;
        }
        std::filesystem::path png = folder / ("window-" + window + ".png");
        Finished captured =
            runToEnd({"/bin/sh", "-c",
                      "'" + xwd->string() + "' -silent -id " + window + " | '" + convert->string() +
                          "' xwd:- 'PNG24:" + png.string() + "'"},
                     environment, folder, std::chrono::seconds(30));
        if (captured.status != 0) {
            return std::nullopt;
        }
        return PngImage::read(png);
    }
    // Destroys the window as another program can, without asking the app.
    Finished destroyFromOutside(const std::string& window) const {
        return runToEnd({xdotool_->string(), "windowclose", window}, environment, folder,
                        std::chrono::seconds(30));
    }
    // Gives the window a new inside size and waits until it has it.
    Finished resize(const std::string& window, int width, int height) const {
        return runToEnd({xdotool_->string(), "windowsize", "--sync", window, std::to_string(width),
                         std::to_string(height)},
                        environment, folder, std::chrono::seconds(30));
    }

  private:
    std::optional<std::filesystem::path> xvfb_;
    std::optional<std::filesystem::path> xdotool_;
    std::optional<VirtualDisplay> display_;
};

}  // namespace beatpad::testing
