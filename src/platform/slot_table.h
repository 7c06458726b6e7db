#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/large_pages.h"
#include "platform/slot_id.h"

namespace beatpad {

// Generational storage with stable addresses: values live in fixed-size chunks
// that never move, so a pointer to a live value stays valid until the value is
// released. Released slots are reused last-in first-out.
template <class T, std::uint32_t ChunkSize = 1024>
class SlotTable {
  public:
    SlotTable() = default;
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;
    ~SlotTable() {
        for (std::uint32_t i = 0; i < used_; ++i) {
            if (generation(i) != 0) {
                value(i)->~T();
            }
        }
    }

    template <class... Args>
    SlotId emplace(Args&&... args) {
        const bool reuse = freeHead_ != kNoSlot;
        if (!reuse && used_ == chunks_.size() * ChunkSize) {
            chunks_.push_back(ChunkPtr(new (large_pages::allocate(sizeof(Chunk))) Chunk));
        }
        const std::uint32_t index = reuse ? freeHead_ : used_;
        const std::uint32_t nextFree = reuse ? nextFreeAfter(index) : kNoSlot;
        try {
            new (storage(index)) T(std::forward<Args>(args)...);
        } catch (...) {
            if (reuse) {
                setNextFree(index, nextFree);
            }
            throw;
        }
        if (reuse) {
            freeHead_ = nextFree;
        } else {
            ++used_;
        }
        const std::uint32_t made = nextGeneration();
        generation(index) = made;
        ++live_;
        return SlotId{index, made};
    }

    T* find(SlotId id) {
        if (id.generation == 0 || id.index >= used_) {
            return nullptr;
        }
        return generation(id.index) == id.generation ? value(id.index) : nullptr;
    }
    const T* find(SlotId id) const { return const_cast<SlotTable*>(this)->find(id); }

    void release(SlotId id) {
        T* v = find(id);
        if (v == nullptr) {
            return;
        }
        v->~T();
        generation(id.index) = 0;
        setNextFree(id.index, freeHead_);
        freeHead_ = id.index;
        --live_;
    }

    // A live slot by its index alone, for links that are kept exact.
    T& at(std::uint32_t index) { return *value(index); }
    SlotId idAt(std::uint32_t index) { return SlotId{index, generation(index)}; }

    std::uint32_t liveCount() const { return live_; }

    // Visits live values in slot order.
    template <class F>
    void forEach(F&& visit) {
        for (std::uint32_t i = 0; i < used_; ++i) {
            if (const std::uint32_t g = generation(i); g != 0) {
                visit(SlotId{i, g}, *value(i));
            }
        }
    }

  private:
    // Generations apart from the values: a value's padding would otherwise
    // round every slot up to the value's alignment.
    struct Chunk {
        alignas(T) unsigned char values[ChunkSize][sizeof(T)];
        std::uint32_t generations[ChunkSize] = {};
    };
    struct ChunkRelease {
        void operator()(Chunk* chunk) const noexcept {
            chunk->~Chunk();
            large_pages::release(chunk, sizeof(Chunk));
        }
    };
    using ChunkPtr = std::unique_ptr<Chunk, ChunkRelease>;

    // A released slot keeps the number of the next free one in its storage,
    // so releasing takes no memory beside the slots themselves.
    static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
    static_assert(sizeof(T) >= sizeof(std::uint32_t));
    std::uint32_t nextFreeAfter(std::uint32_t index) {
        std::uint32_t next;
        std::memcpy(&next, storage(index), sizeof next);
        return next;
    }
    void setNextFree(std::uint32_t index, std::uint32_t next) {
        std::memcpy(storage(index), &next, sizeof next);
    }

    Chunk& chunk(std::uint32_t index) { return *chunks_[index / ChunkSize]; }
    std::uint32_t& generation(std::uint32_t index) {
        return chunk(index).generations[index % ChunkSize];
    }
    unsigned char* storage(std::uint32_t index) { return chunk(index).values[index % ChunkSize]; }
    T* value(std::uint32_t index) { return std::launder(reinterpret_cast<T*>(storage(index))); }

    static_assert(alignof(Chunk) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    std::vector<ChunkPtr> chunks_;
    std::uint32_t freeHead_ = kNoSlot;
    std::uint32_t used_ = 0;
    std::uint32_t live_ = 0;
};

}  // namespace beatpad
