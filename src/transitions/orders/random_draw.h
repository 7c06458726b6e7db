#pragma once

#include <functional>

namespace beatpad {

// A uniform integer in [min, max).
using RandomDraw = std::function<int(int min, int max)>;

// The draw the orders make their random choices with: the shared random
// source, unless a ScopedRandomDraw stands in for it.
int drawRandom(int min, int max);

// Replaces the orders' draw for its lifetime, then restores the previous one.
// Lets a caller feed chosen numbers, including ones outside [min, max).
class ScopedRandomDraw {
  public:
    explicit ScopedRandomDraw(RandomDraw draw);
    ~ScopedRandomDraw();
    ScopedRandomDraw(const ScopedRandomDraw&) = delete;
    ScopedRandomDraw& operator=(const ScopedRandomDraw&) = delete;

  private:
    RandomDraw previous_;
};

}  // namespace beatpad
