// Listing the random order's groups, one block a group: on the grid of the
// widest transition on a screen of 9:16, on the tallest grid (width 60 at
// aspect 0.1), and on the largest grid beatpad-transitions lists. The list
// that erases each drawn cell, as the order once kept its pool, runs beside it
// on the two smaller grids.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "transitions/orders/cell_group_list.h"
#include "transitions/orders/random_groups.h"

namespace beatpad {
namespace {

RandomDraw seededDraw(std::mt19937& engine) {
    return [&engine](int min, int max) {
        return std::uniform_int_distribution<int>(min, max - 1)(engine);
    };
}

void RandomOrderGroups(benchmark::State& state) {
    const GridSize size{static_cast<std::int32_t>(state.range(0)),
                        static_cast<std::int32_t>(state.range(1))};
    std::mt19937 engine(1);
    const RandomDraw draw = seededDraw(engine);
    for (auto _ : state) {
        RandomOrderOptions options;
        CellGroupList groups;
        randomGroups(size, options, draw, groups);
        benchmark::DoNotOptimize(groups.groupCount());
    }
    state.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(size.cellCount()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RandomOrderGroups)
    ->Args({61, 109})
    ->Args({61, 611})
    ->Args({1024, 1024})
    ->Unit(benchmark::kMillisecond);

void ErasingFromAListOfCells(benchmark::State& state) {
    const auto columns = static_cast<std::int32_t>(state.range(0));
    const auto rows = static_cast<std::int32_t>(state.range(1));
    std::mt19937 engine(1);
    const RandomDraw draw = seededDraw(engine);
    for (auto _ : state) {
        std::vector<GridCell> pool;
        for (std::int32_t r = 0; r < rows; ++r) {
            for (std::int32_t c = 0; c < columns; ++c) {
                pool.push_back({r, c});
            }
        }
        std::vector<GridCell> order;
        while (!pool.empty()) {
            const auto i = static_cast<std::size_t>(draw(0, static_cast<int>(pool.size())));
            order.push_back(pool[i]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        }
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(ErasingFromAListOfCells)->Args({61, 109})->Args({61, 611})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace beatpad

BENCHMARK_MAIN();
