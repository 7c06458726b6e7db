#include "platform/frame_pool.h"

#include <array>
#include <new>

#include "platform/large_pages.h"
#include "platform/sanitizers.h"

namespace beatpad::frame_pool {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestPooled = 2048;
constexpr std::size_t kClassCount = kLargestPooled / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

class Pool {
  public:
    void* allocate(std::size_t size) {
        std::size_t cls = classOf(size);
        FreeNode*& head = free_[cls];
        if (head == nullptr) {
            refill(cls);
        }
        FreeNode* node = head;
        head = node->next;
        return node;
    }

    void release(void* p, std::size_t size) noexcept {
        std::size_t cls = classOf(size);
        auto* node = static_cast<FreeNode*>(p);
        node->next = free_[cls];
        free_[cls] = node;
    }

  private:
    static std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

    void refill(std::size_t cls) {
        std::size_t blockSize = (cls + 1) * kGranule;
        auto* base = static_cast<std::byte*>(large_pages::allocate(kChunkBytes));
        std::size_t count = kChunkBytes / blockSize;
        for (std::size_t i = count; i-- > 0;) {
            auto* node = reinterpret_cast<FreeNode*>(base + i * blockSize);
            node->next = free_[cls];
            free_[cls] = node;
        }
    }

    // Chunks are never returned: the pool lives as long as the process.
    std::array<FreeNode*, kClassCount> free_{};
};

Pool& pool() {
    // Never destroyed: blocks may be released during static destruction.
    static Pool* instance = new Pool();
    return *instance;
}

}  // namespace

constexpr bool kPooling = !kAddressSanitizer;

void* allocate(std::size_t size) {
    if (!kPooling || size == 0 || size > kLargestPooled) {
        return ::operator new(size == 0 ? 1 : size);
    }
    return pool().allocate(size);
}

void release(void* p, std::size_t size) noexcept {
    if (p == nullptr) {
        return;
    }
    if (!kPooling || size == 0 || size > kLargestPooled) {
        ::operator delete(p);
        return;
    }
    pool().release(p, size);
}

}  // namespace beatpad::frame_pool
