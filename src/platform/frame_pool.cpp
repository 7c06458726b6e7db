#include "platform/frame_pool.h"

#include "platform/large_pages.h"

namespace beatpad::frame_pool::detail {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

}  // namespace

// Chunks are never returned: the lists live as long as the process.
void refill(std::size_t sizeClass) {
    const std::size_t blockSize = (sizeClass + 1) * kGranule;
    auto* base = static_cast<std::byte*>(large_pages::allocate(kChunkBytes));
    const std::size_t count = kChunkBytes / blockSize;
    FreeNode*& head = freeLists[sizeClass];
    for (std::size_t i = count; i-- > 0;) {
        auto* node = reinterpret_cast<FreeNode*>(base + i * blockSize);
        node->next = head;
        head = node;
    }
}

}  // namespace beatpad::frame_pool::detail
