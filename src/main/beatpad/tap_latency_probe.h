#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace beatpad {

class SdlAudioOutput;
class SdlVideo;
class World;

// Measures how long a tap on a pad takes to be heard. A timer thread pushes a
// left-button press into SDL's queue at a moment unrelated to the frames, as
// a person's click arrives, and lets go 100 ms later, as a normal tap does.
// The mix monitor notes when the first audible sample leaves for the device;
// the figure is the time from the press to that moment plus the device's
// buffer, which plays before it. Opens the first room through "Choose 1" when
// no "Pad Left" is in view. Logs each tap, then the median, and is finished.
class TapLatencyProbe {
  public:
    TapLatencyProbe(int taps, SdlAudioOutput& audio, const SdlVideo& video);
    ~TapLatencyProbe();
    TapLatencyProbe(const TapLatencyProbe&) = delete;
    TapLatencyProbe& operator=(const TapLatencyProbe&) = delete;

    // Once a frame, after it has run.
    void afterFrame(World& world);
    bool finished() const { return static_cast<int>(figures_.size()) >= taps_; }

  private:
    struct Tap {
        Uint32 window = 0;
        int x = 0;
        int y = 0;
        std::atomic<std::uint64_t> pressedAt{0};
        std::atomic<bool> released{false};
    };

    static Uint32 press(Uint32 interval, void* tap);
    static Uint32 release(Uint32 interval, void* tap);
    bool tapObject(World& world, const char* name, bool measured);
    double secondsSince(std::uint64_t counter) const;

    int taps_;
    SdlAudioOutput& audio_;
    const SdlVideo& video_;
    std::minstd_rand random_{20240601};
    Tap tap_;
    std::vector<SDL_TimerID> timers_;
    bool waiting_ = false;
    bool measuring_ = false;
    std::uint64_t nextTapAfter_ = 0;
    std::vector<double> figures_;
};

}  // namespace beatpad
