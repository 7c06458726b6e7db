/*
 * Drives the program in a real window on a private X server, using xdotool to act from outside. A
 * test that must act during the run starts the program as a ChildProcess, waits for its scene and
 * window, acts, and only then waits for the exit. The recording test needs no such step, so it
 * runs the program to its end in one call.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "window_test_fixture.h"

namespace beatpad::testing {
namespace {

using namespace std::chrono_literals;

class Window : public WindowTest {};

TEST_F(Window, AClickInjectedIntoTheWindowReachesTheButton) {
    ChildProcess app(onTheFixture(), environment, folder);
    const std::string window = awaitFixtureWindow(app);
    ASSERT_FALSE(window.empty());
    // The window is 540x960, all view: the Hello Button's centre is at (270, 180).
    Finished click = clickAt(window, "270", "180");
    // This shows only that xdotool did its part; the line awaited below shows that the click
    // arrived.
    ASSERT_EQ(click.status, 0) << click.errors;

    EXPECT_TRUE(
        app.waitForLine([](const std::string& line) { return line == "info: Hello clicked"; }, 30s))
        << joined(app.outputLines()) << app.errorText();
    // SDL turns SIGTERM into a quit event: the app quits as when its window is
    // closed, saving its preferences.
    app.signal(SIGTERM);
    // Must follow the signal, since nothing else here tells the app to end.
    EXPECT_EQ(app.wait(), 0);
    ASSERT_FALSE(app.outputLines().empty());
    // Only the end of the trace line is looked for, as the number before it depends on how long
    // the window was open.
    EXPECT_NE(app.outputLines().back().find(" quit"), std::string::npos)
        << joined(app.outputLines());
}

TEST_F(Window, RecordingWithoutAnAudioDeviceIsRefusedBeforeTheRun) {
    EnvironmentChanges noSound = environment;
    // Changes a copy of the environment, so the display stays usable and only the sound is
    // missing. SDL has no driver of this name and so opens no device.
    noSound["SDL_AUDIODRIVER"] = "no-such-driver";
    fs::path mix = folder / "mix.wav";
    Finished run =
        runToEnd({kProgram.string(), "--assets", kFixture.string(), "--prefs", prefs.string(),
                  "--record", mix.string(), "--script", writeScript("frames 2\n").string()},
                 noSound, folder, 30s);
    EXPECT_EQ(run.status, 1) << joined(run.lines) << run.errors;
    EXPECT_NE(joined(run.lines).find("error: cannot record the sound to " + mix.string() +
                                     ": there is no audio device"),
              std::string::npos)
        << joined(run.lines);
    EXPECT_FALSE(fs::exists(mix)) << "no empty recording is left";
}

TEST_F(Window, AWindowDestroyedFromOutsideQuitsAsAPersonWould) {
    ChildProcess app(onTheFixture(), environment, folder);
    const std::string window = awaitFixtureWindow(app);
    ASSERT_FALSE(window.empty());
    Finished destroyed = destroyFromOutside(window);
    ASSERT_EQ(destroyed.status, 0) << destroyed.errors;
    // No signal is sent here: the loss of the window alone has to end the run, with status 0.
    EXPECT_EQ(app.wait(), 0) << app.errorText();
    ASSERT_FALSE(app.outputLines().empty());
    EXPECT_NE(app.outputLines().back().find(" quit"), std::string::npos)
        << joined(app.outputLines());
}

class LaptopScreen : public WindowTest {
  protected:
    // Set in the constructor because SetUp starts the X server with this size; a change in the
    // test body would come too late.
    LaptopScreen() { screen = "1366x768x24"; }
};

TEST_F(LaptopScreen, TheFirstWindowIsTheLargestPortraitViewThatFitsWithRoomForATitleBar) {
    ChildProcess app(onTheFixture(), environment, folder);
    const std::string window = awaitFixtureWindow(app);
    ASSERT_FALSE(window.empty());
    std::optional<std::pair<int, int>> size = windowSize(window);
    ASSERT_TRUE(size.has_value());
    auto [width, height] = *size;
    EXPECT_LE(height, 768 - 40) << "a title bar fits above it";
    // Integer arithmetic gives 691, so with the bound above the height must lie from 691 to 728.
    // This lower bound is what rejects a window that fits but is needlessly small.
    EXPECT_GE(height, 768 * 9 / 10);
    // The tolerance leaves room for whole pixels: 409 by 728 is 0.5618 against 0.5625.
    EXPECT_NEAR(static_cast<double>(width) / height, 9.0 / 16.0, 0.005);
    app.signal(SIGTERM);
    EXPECT_EQ(app.wait(), 0);
}

}  // namespace
}  // namespace beatpad::testing
