#pragma once

#include <cstddef>
#include <cstdint>

namespace beatpad {

// Backing memory for the engine's pools and slot tables: pieces carved from
// 2 MiB regions that the system is asked to back with large pages. A process
// filling fresh storage for a large grid then takes a handful of page faults
// instead of one for every 4 KiB, which is most of what its first large
// transition would otherwise spend. A released piece is kept for the next
// request of the same size; regions stay with the process. Main thread only.
namespace large_pages {

void* allocate(std::size_t bytes);
void release(void* piece, std::size_t bytes) noexcept;

// Bytes of region space handed out for the first time, and how many pieces
// that was: what a count of heap allocations would otherwise have seen.
struct Carved {
    std::uint64_t pieces = 0;
    std::uint64_t bytes = 0;
};
Carved carved();

}  // namespace large_pages
}  // namespace beatpad
