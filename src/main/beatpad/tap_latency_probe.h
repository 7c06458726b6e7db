#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace beatpad {

class BackEnd;
class TapDevice;
class World;

// Measures how long a tap on a pad takes to be heard. The back end's tap
// device presses at a moment unrelated to the frames, as a person's click
// arrives, and lets go 100 ms later, as a normal tap does; the figure is the
// time from the press until the sound is heard. Opens the first room through
// "Choose 1" when no "Pad Left" is in view. Logs each tap, then the median,
// and is finished.
class TapLatencyProbe {
  public:
    TapLatencyProbe(int taps, BackEnd& backEnd, TapDevice& device);

    // Once a frame, after it has run.
    void afterFrame(World& world);
    bool finished() const { return static_cast<int>(figures_.size()) >= taps_; }

  private:
    bool tapObject(World& world, const char* name, bool measured);

    int taps_;
    BackEnd& backEnd_;
    TapDevice& device_;
    std::minstd_rand random_{20240601};
    bool waiting_ = false;
    bool measuring_ = false;
    double nextTapAfter_ = 0;
    std::vector<double> figures_;
};

}  // namespace beatpad
