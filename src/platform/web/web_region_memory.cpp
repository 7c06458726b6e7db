#include "platform/region_memory.h"

#include <cstdlib>
#include <new>

namespace beatpad {

// WebAssembly memory has no pages to map or advise: the region is an aligned
// piece of the heap.
std::byte* mapAlignedRegion(std::size_t bytes) {
    void* region = std::aligned_alloc(bytes, bytes);
    if (region == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<std::byte*>(region);
}

}  // namespace beatpad
