#pragma once

#include <cstdint>

namespace beatpad {

class SdlEventPump;

// Real time for the window's frames, from SDL's performance counter, and the
// wait that paces them to the display when presenting does not.
class SdlFrameClock {
  public:
    SdlFrameClock();
    // Seconds since the previous call (or since the clock was made).
    double lap();
    // Waits until a frame period has passed since the last lap, handing the
    // pump the events that arrive meanwhile. A press ends the wait at once, so
    // that its frame runs without waiting for the next one.
    void waitForNextFrame(SdlEventPump& pump, double periodSeconds) const;

  private:
    std::uint64_t frequency_;
    std::uint64_t last_;
};

}  // namespace beatpad
