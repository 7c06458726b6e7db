/*
 * Draws integers, floats and colours from one 64-bit Mersenne Twister. Draws advance shared state,
 * so for a given seed an added or reordered call changes the values that follow.
 */
#include "platform/random_source.h"

#include <chrono>
#include <cmath>

namespace beatpad {

RandomSource& RandomSource::shared() {
    static RandomSource source = [] {
        RandomSource s;
        s.seedFromClock();
        return s;
    }();
    return source;
}

void RandomSource::seed(std::uint64_t value) {
    engine_.seed(value);
}

void RandomSource::seedFromClock() {
    engine_.seed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int RandomSource::range(int min, int max) {
    // An empty range takes nothing from the engine.
    if (max <= min) {
        return min;
    }
    // Drawn by hand rather than with std::uniform_int_distribution so the
    // sequence for a seed is the same with every standard library.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Draws from limit up are rejected to keep remainders equally likely. If the top were 10 and
    // span 4, limit would be 8, and 0 to 7 give each remainder twice.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(draw % span));
}

float RandomSource::range(float min, float max) {
    // The top 53 bits, scaled by 2^-53, give a double from 0 to just under 1; rounding to float
    // can still reach max.
    double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

Colour RandomSource::colourHsv(float hueMin, float hueMax, float saturationMin, float saturationMax,
                               float valueMin, float valueMax, float alphaMin, float alphaMax) {
    // Separate statements fix the order of the draws, which function arguments would leave to the
    // compiler.
    float h = range(hueMin, hueMax);
    float s = range(saturationMin, saturationMax);
    float v = range(valueMin, valueMax);
    float a = range(alphaMin, alphaMax);
    return hsvToRgb(h, s, v, a);
}

Colour hsvToRgb(float hue, float saturation, float value, float alpha) {
    float h = (hue - std::floor(hue)) * 6.0f;
    // A tiny negative hue can round to h = 6, which the remainder takes back to sector 0.
    int sector = static_cast<int>(h) % 6;
    float f = h - std::floor(h);
    float p = value * (1.0f - saturation);
    float q = value * (1.0f - saturation * f);
    float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
        case 0:
            return {value, t, p, alpha};
        case 1:
            return {q, value, p, alpha};
        case 2:
            return {p, value, t, alpha};
        case 3:
            return {p, q, value, alpha};
        case 4:
            return {t, p, value, alpha};
        default:
            return {value, p, q, alpha};
    }
}

}  // namespace beatpad
