// Resuming thousands of routines that each wait for the next fixed step, as the
// blocks of a transition grid do.
#include <benchmark/benchmark.h>

#include "counting_allocator.h"
#include "platform/world.h"

namespace beatpad {
namespace {

class Stepper : public Component {
  public:
    std::uint64_t steps = 0;
};

Routine stepForever(Stepper& s) {
    for (;;) {
        ++s.steps;
        co_await nextFixedStep();
    }
}

void RoutinesWaitingForFixedStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    auto& stepper = world.createObject("stepper")->addComponent<Stepper>();
    for (int i = 0; i < count; ++i) {
        stepper.startRoutine(stepForever(stepper));
    }
    world.runFrame(0.02);  // warm the wait lists to their steady capacity

    bench::HeapCounts before = bench::heapCounts();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        world.runFrame(0.02);
        ++frames;
    }
    bench::HeapCounts after = bench::heapCounts();

    double resumes = static_cast<double>(frames) * count;
    state.counters["ns_per_resume"] =
        benchmark::Counter(resumes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] =
        static_cast<double>(after.allocations - before.allocations) / static_cast<double>(frames);
    benchmark::DoNotOptimize(stepper.steps);
}
BENCHMARK(RoutinesWaitingForFixedStep)->Arg(6649)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace beatpad

BENCHMARK_MAIN();
