#pragma once

#include <cstddef>
#include <cstdint>

// Counts every heap allocation of the process, and the engine's storage carved
// from large pages. Link counting_allocator.cpp into a benchmark program to
// replace the global operator new and delete.
namespace beatpad::bench {

struct HeapCounts {
    std::uint64_t allocations = 0;
    std::uint64_t bytes = 0;
};

HeapCounts heapCounts();

}  // namespace beatpad::bench
