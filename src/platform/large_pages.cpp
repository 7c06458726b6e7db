#include "platform/large_pages.h"

#include <new>
#include <vector>

#include "platform/region_memory.h"
#include "platform/sanitizers.h"

namespace beatpad::large_pages {
namespace {

constexpr std::size_t kRegionBytes = std::size_t{2} << 20;
constexpr std::size_t kPieceAlignment = 64;

std::size_t rounded(std::size_t bytes) {
    return (bytes + kPieceAlignment - 1) / kPieceAlignment * kPieceAlignment;
}

class Arena {
  public:
    void* allocate(std::size_t bytes) {
        FreeList& list = listFor(bytes);
        if (list.head != nullptr) {
            FreeNode* node = list.head;
            list.head = node->next;
            return node;
        }
        if (next_ == nullptr || limit_ - next_ < static_cast<std::ptrdiff_t>(bytes)) {
            next_ = mapAlignedRegion(kRegionBytes);
            limit_ = next_ + kRegionBytes;
        }
        std::byte* piece = next_;
        next_ += bytes;
        ++carved_.pieces;
        carved_.bytes += bytes;
        return piece;
    }

    // Every piece released was carved for its size, so its list exists.
    void release(void* piece, std::size_t bytes) noexcept {
        FreeList& list = listFor(bytes);
        auto* node = static_cast<FreeNode*>(piece);
        node->next = list.head;
        list.head = node;
    }

    Carved carved() const { return carved_; }

  private:
    struct FreeNode {
        FreeNode* next;
    };
    struct FreeList {
        std::size_t bytes;
        FreeNode* head;
    };

    // The engine asks for a few distinct sizes, so a short list serves.
    FreeList& listFor(std::size_t bytes) {
        for (FreeList& list : free_) {
            if (list.bytes == bytes) {
                return list;
            }
        }
        return free_.emplace_back(FreeList{bytes, nullptr});
    }

    std::byte* next_ = nullptr;
    std::byte* limit_ = nullptr;
    std::vector<FreeList> free_;
    Carved carved_;
};

Arena& arena() {
    // Never destroyed: storage may be released during static destruction.
    static Arena* instance = new Arena();
    return *instance;
}

// Pieces larger than a quarter region would waste too much of one.
bool fromArena(std::size_t bytes) {
    return !kAddressSanitizer && bytes <= kRegionBytes / 4;
}

}  // namespace

void* allocate(std::size_t bytes) {
    bytes = rounded(bytes);
    if (!fromArena(bytes)) {
        return ::operator new(bytes);
    }
    return arena().allocate(bytes);
}

void release(void* piece, std::size_t bytes) noexcept {
    if (piece == nullptr) {
        return;
    }
    bytes = rounded(bytes);
    if (!fromArena(bytes)) {
        ::operator delete(piece);
        return;
    }
    arena().release(piece, bytes);
}

Carved carved() {
    return arena().carved();
}

}  // namespace beatpad::large_pages
