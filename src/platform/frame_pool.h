#pragma once

#include <cstddef>

namespace beatpad {

// Size-class free lists for the engine's many small, short-lived blocks:
// components and routine frames. Memory comes in 64 KiB chunks and is kept for
// reuse, so a steady state of creating and destroying them allocates nothing.
// Main thread only.
namespace frame_pool {

void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;

}  // namespace frame_pool
}  // namespace beatpad
