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
            if (slot(i).generation != 0) {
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
        Slot& s = slot(index);
        const std::uint32_t nextFree = reuse ? nextFreeAfter(s) : kNoSlot;
        try {
            new (s.storage) T(std::forward<Args>(args)...);
        } catch (...) {
            if (reuse) {
                setNextFree(s, nextFree);
            }
            throw;
        }
        if (reuse) {
            freeHead_ = nextFree;
        } else {
            ++used_;
        }
        s.generation = nextGeneration();
        ++live_;
        return SlotId{index, s.generation};
    }

    T* find(SlotId id) {
        if (id.generation == 0 || id.index >= used_) {
            return nullptr;
        }
        Slot& s = slot(id.index);
        return s.generation == id.generation ? value(id.index) : nullptr;
    }
    const T* find(SlotId id) const { return const_cast<SlotTable*>(this)->find(id); }

    void release(SlotId id) {
        T* v = find(id);
        if (v == nullptr) {
            return;
        }
        v->~T();
        Slot& s = slot(id.index);
        s.generation = 0;
        setNextFree(s, freeHead_);
        freeHead_ = id.index;
        --live_;
    }

    std::uint32_t liveCount() const { return live_; }

    // Visits live values in slot order.
    template <class F>
    void forEach(F&& visit) {
        for (std::uint32_t i = 0; i < used_; ++i) {
            if (slot(i).generation != 0) {
                visit(SlotId{i, slot(i).generation}, *value(i));
            }
        }
    }

  private:
    struct Slot {
        alignas(T) unsigned char storage[sizeof(T)];
        std::uint32_t generation = 0;
    };
    struct Chunk {
        Slot slots[ChunkSize];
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
    static std::uint32_t nextFreeAfter(const Slot& s) {
        std::uint32_t next;
        std::memcpy(&next, s.storage, sizeof next);
        return next;
    }
    static void setNextFree(Slot& s, std::uint32_t next) {
        std::memcpy(s.storage, &next, sizeof next);
    }

    Slot& slot(std::uint32_t index) { return chunks_[index / ChunkSize]->slots[index % ChunkSize]; }
    T* value(std::uint32_t index) {
        return std::launder(reinterpret_cast<T*>(slot(index).storage));
    }

    static_assert(alignof(Chunk) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    std::vector<ChunkPtr> chunks_;
    std::uint32_t freeHead_ = kNoSlot;
    std::uint32_t used_ = 0;
    std::uint32_t live_ = 0;
};

}  // namespace beatpad
