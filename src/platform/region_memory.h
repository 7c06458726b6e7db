#pragma once

#include <cstddef>

namespace beatpad {

// A region of `bytes` (a power of two) aligned to its own size, for the large
// page arena, which keeps it for the life of the process. Where the system
// can back it with large pages it is asked to; that is only a hint. Throws
// std::bad_alloc when there is no memory.
std::byte* mapAlignedRegion(std::size_t bytes);

}  // namespace beatpad
