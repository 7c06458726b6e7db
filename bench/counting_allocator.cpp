#include "counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/large_pages.h"

namespace {

std::atomic<std::uint64_t> gAllocations{0};
std::atomic<std::uint64_t> gBytes{0};

void* countedAllocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

namespace beatpad::bench {

// The engine's large-page regions are mapped, not allocated; the pieces it
// carves from them count as the allocations they replace.
HeapCounts heapCounts() {
    const beatpad::large_pages::Carved carved = beatpad::large_pages::carved();
    return {gAllocations.load(std::memory_order_relaxed) + carved.pieces,
            gBytes.load(std::memory_order_relaxed) + carved.bytes};
}

}  // namespace beatpad::bench

void* operator new(std::size_t size) {
    return countedAllocate(size);
}
void* operator new[](std::size_t size) {
    return countedAllocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
