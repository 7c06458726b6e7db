/*
 * Replaces the global operator new and delete so that each request is counted, with its size,
 * before it goes on to malloc or aligned_alloc. The two countedAllocate overloads count and return
 * null on failure; the nothrow operators hand that null back, while the throwing ones go through
 * countedOrThrow, which turns it into bad_alloc. Frees are not counted, so the totals only grow,
 * and a caller measures a stretch of work by subtracting two heapCounts results.
 */
#include "counting_allocator.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/large_pages.h"

namespace {

// Both counters are constant-initialised, so they are ready for allocations made while other
// globals are still being constructed.
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<std::uint64_t> gBytes{0};

void count(std::size_t size) {
    // Relaxed order is enough, as the counters guard no other data. A reader on another thread may
    // see one of the two additions without the other.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gBytes.fetch_add(size, std::memory_order_relaxed);
}

void* countedAllocate(std::size_t size) noexcept {
    count(size);
    // malloc may answer a size of 0 with null, which countedOrThrow would take for a failure, so
    // an empty request asks for one byte.
    return std::malloc(size == 0 ? 1 : size);
}

// aligned_alloc wants a size that is a multiple of the alignment.
void* countedAllocate(std::size_t size, std::align_val_t alignment) noexcept {
    count(size);
    const auto align = static_cast<std::size_t>(alignment);
    // Adding the alignment to a size this close to the maximum could wrap round to a tiny block,
    // so the request fails instead.
    if (size > SIZE_MAX - align) {
        return nullptr;
    }
    // With an alignment of 64, a size of 100 becomes 163 / 64 * 64 = 128, and a size of 0 becomes
    // 64. The counters hold the size asked for, not the rounded one.
    const std::size_t rounded = (size == 0 ? align : (size + align - 1) / align * align);
    return std::aligned_alloc(align, rounded);
}

// The pack is empty or holds one alignment, and that picks the countedAllocate overload.
template <class... Alignment>
void* countedOrThrow(std::size_t size, Alignment... alignment) {
    if (void* p = countedAllocate(size, alignment...)) {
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

// Every form of the global operators is replaced, so that whichever form a
// library calls allocates and frees through the same functions.
void* operator new(std::size_t size) {
    return countedOrThrow(size);
}
void* operator new[](std::size_t size) {
    return countedOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return countedOrThrow(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return countedOrThrow(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return countedAllocate(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return countedAllocate(size, alignment);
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
// Memory from aligned_alloc is released by free just as malloc's is, so the aligned forms need no
// path of their own.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
