/*
 * Takes zero-filled private memory straight from the kernel and trims it to an aligned block.
 */
#include "platform/region_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace beatpad {

// Twice the size is mapped and the unaligned ends are given back.
std::byte* mapAlignedRegion(std::size_t bytes) {
    void* mapped =
        mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto start = reinterpret_cast<std::uintptr_t>(mapped);
    // Rounds up to a multiple of bytes, a power of two. With 0x200000 bytes and a start of
    // 0x301000 this gives 0x400000; 0xff000 bytes go back in front and 0x101000 behind.
    std::uintptr_t aligned = (start + bytes - 1) & ~(bytes - 1);
    if (aligned > start) {
        munmap(mapped, aligned - start);
    }
    std::uintptr_t end = start + 2 * bytes;
    if (end > aligned + bytes) {
        munmap(reinterpret_cast<void*>(aligned + bytes), end - aligned - bytes);
    }
    madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
}

}  // namespace beatpad
