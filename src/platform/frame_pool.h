#pragma once

#include <array>
#include <cstddef>
#include <new>

#include "platform/sanitizers.h"

namespace beatpad {

// Size-class free lists for the engine's many small, short-lived blocks:
// components and routine frames. Memory comes in 64 KiB chunks and is kept for
// reuse, so a steady state of creating and destroying them allocates nothing.
// The common paths are inline: a large grid takes and returns three blocks for
// each of its thousands of cells. Main thread only.
namespace frame_pool {
namespace detail {

struct FreeNode {
    FreeNode* next;
};

// Blocks of a size class are laid end to end from a 64-byte aligned chunk, so
// each is aligned to the largest power of two dividing its size (up to 64).
// That serves any type of that size, since a type's size is a multiple of its
// alignment, and routine frames, which often come in odd multiples of 8, are
// not rounded up by a further 8 bytes each.
inline constexpr std::size_t kGranule = 8;
inline constexpr std::size_t kLargestPooled = 2048;
inline constexpr std::size_t kClassCount = kLargestPooled / kGranule;
inline constexpr bool kPooling = !kAddressSanitizer;

// Plain pointers, so the lists need no construction and are never destroyed:
// blocks may be released during static destruction.
inline constinit std::array<FreeNode*, kClassCount> freeLists{};

inline std::size_t classOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}
inline bool pooled(std::size_t size) {
    return kPooling && size != 0 && size <= kLargestPooled;
}
void refill(std::size_t sizeClass);

}  // namespace detail

inline void* allocate(std::size_t size) {
    if (!detail::pooled(size)) {
        return ::operator new(size == 0 ? 1 : size);
    }
    const std::size_t sizeClass = detail::classOf(size);
    detail::FreeNode*& head = detail::freeLists[sizeClass];
    if (head == nullptr) {
        detail::refill(sizeClass);
    }
    detail::FreeNode* node = head;
    head = node->next;
    return node;
}

inline void release(void* p, std::size_t size) noexcept {
    if (p == nullptr) {
        return;
    }
    if (!detail::pooled(size)) {
        ::operator delete(p);
        return;
    }
    auto* node = static_cast<detail::FreeNode*>(p);
    detail::FreeNode*& head = detail::freeLists[detail::classOf(size)];
    node->next = head;
    head = node;
}

}  // namespace frame_pool
}  // namespace beatpad
