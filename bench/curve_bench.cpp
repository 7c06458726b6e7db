// Evaluating the short curves blocks use, at times spread over their keys:
// two keys (one segment), three with a flat first segment, four.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/keyframed_curve.h"

namespace beatpad {
namespace {

// Each key is a time, a value, an in slope and an out slope. Shape 2 rises from 0 to 0.25 and
// leaves its first key at slope 0.5; shape 3 holds 1 until 0.6 and then falls to 0.
KeyframedCurve curveOf(int shape) {
    switch (shape) {
        case 2:
            return KeyframedCurve({{0.0f, 0.0f, 0.0f, 0.5f}, {1.0f, 0.25f, 0.0f, 0.0f}});
        case 3:
            return KeyframedCurve(
                {{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.5f, 0.0f}});
        default:
            return KeyframedCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                   {0.35f, 1.0f, 0.0f, 0.0f},
                                   {0.65f, 1.18f, 0.0f, 0.0f},
                                   {1.0f, 1.0f, 0.0f, 0.0f}});
    }
}

void EvaluateShortCurve(benchmark::State& state) {
    const KeyframedCurve curve = curveOf(static_cast<int>(state.range(0)));
    std::array<float, 64> times{};
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Dividing by 63 rather than 64 makes the last time exactly 1, so both end keys are hit.
        // For shape 3 the first 38 times, up to 37 / 63, fall in the flat segment.
        times[i] = static_cast<float>(i) / static_cast<float>(times.size() - 1);
    }
    for (auto _ : state) {
        for (float t : times) {
            benchmark::DoNotOptimize(curve.evaluate(t));
        }
    }
    // The rate divides the evaluations by the measured time and kInvert flips it to seconds per
    // evaluation: 6400 evaluations in 32 microseconds give 5e-9, or 5 ns.
    state.counters["ns_per_evaluation"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(times.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(EvaluateShortCurve)->Arg(2)->Arg(3)->Arg(4);

}  // namespace
}  // namespace beatpad

BENCHMARK_MAIN();
