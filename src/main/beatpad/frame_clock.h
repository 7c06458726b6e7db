#pragma once

#include <cstdint>

namespace beatpad {

// Real time for the window's frames, from SDL's performance counter, and the
// wait that keeps them near 60 a second when nothing else paces them.
class FrameClock {
  public:
    FrameClock();
    // Seconds since the previous call (or since the clock was made).
    double lap();
    // Sleeps out what is left of a 1/60 s frame that began at the last lap.
    void pace() const;

  private:
    std::uint64_t frequency_;
    std::uint64_t last_;
};

}  // namespace beatpad
