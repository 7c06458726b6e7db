#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>

namespace beatpad {

class AssetStore;
class AudioOutput;
class InputState;
class World;

// Taps the screen from outside the frame loop, as a person's tap arrives at a
// moment unrelated to the frames, and notes when the first audible sound
// after it leaves for the sound device. Times are seconds on one clock of the
// device's own.
class TapDevice {
  public:
    virtual ~TapDevice() = default;
    virtual double now() const = 0;
    // Presses the primary pointer at a view point after the delay and lets go
    // after the delay and the hold; with watchForSound it notes the onset of
    // the next sound from then on.
    virtual void tap(glm::vec2 viewPoint, double delaySeconds, double holdSeconds,
                     bool watchForSound) = 0;
    // Once the tap's release has been sent.
    virtual bool released() const = 0;
    virtual double pressedAt() const = 0;
    // From the press until the sound is heard (its onset leaving for the
    // device, plus the device's buffer that plays before it), once noted.
    virtual std::optional<double> pressToSound() const = 0;
};

// What a platform gives one run of the app: the assets and the sound device,
// the person's input, the place frames are drawn, the clock that paces
// them. docs/architecture.md ("Back ends") says what each must guarantee.
class BackEnd {
  public:
    virtual ~BackEnd() = default;

    virtual AssetStore& assets() = 0;
    virtual AudioOutput& audio() = 0;
    // Whether a sound device plays what audio() is given.
    virtual bool soundAvailable() const = 0;

    // Nothing is shown: frames are not paced and adverts close themselves.
    virtual bool headless() const = 0;
    // Hands the platform's pending events to input; with none (a script
    // drives the app) it only takes them, noting a close.
    virtual void pollInput(InputState* input) = 0;
    // The window was closed, or the platform asked the app to end.
    virtual bool quitRequested() const = 0;
    // Draws the world's frame where it is shown, when it shows anything new.
    virtual void render(World& world) = 0;

    // Seconds since the previous lap (or since the back end was made).
    virtual double lap() = 0;
    // Waits until a display period has passed since the last lap; an input
    // that arrives meanwhile ends the wait at once.
    virtual void waitForNextFrame() = 0;

    // Writes what is on show as a PNG file; false (after logging) when it
    // cannot.
    virtual bool saveShot(const std::filesystem::path& file) = 0;
    // The folder for the person's data between runs; none (after logging)
    // when the platform has none, and then preferences last one run.
    virtual std::optional<std::filesystem::path> userDataFolder() = 0;
    // Records what the sound device is given as a WAV file, from now until
    // finishRecording; false (after logging) when it cannot.
    virtual bool startRecording(const std::filesystem::path& file) = 0;
    // False (after logging) when the recording is incomplete; true when none
    // was started.
    virtual bool finishRecording() = 0;

    // Where a point of the view is in the host's own units (a page's CSS
    // pixels from the canvas's corner); none when the view has no size.
    virtual std::optional<glm::vec2> hostPointOf(glm::vec2 viewPoint) const = 0;
    // Null where the platform cannot tap from outside the frame loop.
    virtual TapDevice* tapDevice() = 0;
};

}  // namespace beatpad
