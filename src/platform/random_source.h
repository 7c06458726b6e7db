#pragma once

#include <cstdint>
#include <random>

#include "platform/colour.h"

namespace beatpad {

// The one generator the whole program draws from. Seeded from the clock unless
// a seed is given, so a run with a fixed seed is reproducible.
class RandomSource {
  public:
    static RandomSource& shared();

    void seed(std::uint64_t value);
    void seedFromClock();

    // Uniform in [min, max); returns min when max <= min.
    int range(int min, int max);
    // Uniform in [min, max].
    float range(float min, float max);
    // Hue, saturation and value uniform in their ranges, converted to RGB.
    Colour colourHsv(float hueMin, float hueMax, float saturationMin, float saturationMax,
                     float valueMin, float valueMax, float alphaMin, float alphaMax);

  private:
    std::mt19937_64 engine_{0x6265617470616421ull};
};

Colour hsvToRgb(float hue, float saturation, float value, float alpha);

}  // namespace beatpad
