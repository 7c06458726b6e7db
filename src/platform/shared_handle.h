#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace beatpad {
namespace detail {

template <class T>
struct SharedSlot {
    std::uint32_t shares;    // 0 while the slot is free
    std::uint32_t nextFree;  // while free: the next free slot, 0 ending the list
    const T* payload;
};

// The slots of every payload of one type. Constant-initialised and trivially
// destructible, so it is there before the first handle is made and is never
// torn down: a handle held by a static may be dropped at any point of exit.
// For the same reason the slot array, made on first use, is never freed.
template <class T>
struct SharedTable {
    SharedSlot<T>* slots = nullptr;  // slot 0 is never handed out: handle 0 is none
    std::uint32_t capacity = 0;
    std::uint32_t used = 0;  // slots handed out at least once, slot 0 included
    std::uint32_t freeHead = 0;
};

template <class T>
inline constinit SharedTable<T> sharedTable{};

}  // namespace detail

// A four-byte handle to an immutable value shared by reference count: a slot
// number in a process-wide table per type, whose slot holds the share count
// and owns the value. Copying shares, moving steals, and the last handle to
// go frees the value and puts its slot up for reuse. Reaching the value costs
// one load through the table. The counts are plain integers: handles belong to
// the main thread.
template <class T>
class SharedHandle {
  public:
    SharedHandle() = default;
    SharedHandle(std::nullptr_t) noexcept {}
    // Takes the value into a slot of its own; a null value makes no handle.
    explicit SharedHandle(std::unique_ptr<const T> value) {
        if (value != nullptr) {
            slot_ = acquire(value.get());
            value.release();
        }
    }
    template <class... Args>
    static SharedHandle make(Args&&... args) {
        return SharedHandle(std::make_unique<const T>(std::forward<Args>(args)...));
    }

    SharedHandle(const SharedHandle& other) noexcept : slot_(other.slot_) { share(slot_); }
    SharedHandle(SharedHandle&& other) noexcept : slot_(std::exchange(other.slot_, 0)) {}
    SharedHandle& operator=(const SharedHandle& other) noexcept {
        // Shared before unshared, so assigning a handle to itself keeps its value.
        share(other.slot_);
        unshare(std::exchange(slot_, other.slot_));
        return *this;
    }
    SharedHandle& operator=(SharedHandle&& other) noexcept {
        if (this != &other) {
            unshare(std::exchange(slot_, std::exchange(other.slot_, 0)));
        }
        return *this;
    }
    ~SharedHandle() {
        static_assert(sizeof(SharedHandle) == sizeof(std::uint32_t));
        unshare(slot_);
    }

    const T& operator*() const noexcept { return *slot().payload; }
    const T* operator->() const noexcept { return slot().payload; }
    explicit operator bool() const noexcept { return slot_ != 0; }

    // Equal when they share one value (or both have none).
    friend bool operator==(const SharedHandle&, const SharedHandle&) = default;
    friend bool operator==(const SharedHandle& handle, std::nullptr_t) noexcept { return !handle; }

    // Slots the table of T holds, in use or free: a freed slot is taken again
    // before the table grows.
    static std::uint32_t slotCount() noexcept { return table().used; }

  private:
    static detail::SharedTable<T>& table() noexcept { return detail::sharedTable<T>; }
    const detail::SharedSlot<T>& slot() const noexcept { return table().slots[slot_]; }

    static void share(std::uint32_t slot) noexcept {
        if (slot != 0) {
            ++table().slots[slot].shares;
        }
    }
    static void unshare(std::uint32_t slot) noexcept {
        if (slot != 0 && --table().slots[slot].shares == 0) {
            release(slot);
        }
    }

    static std::uint32_t acquire(const T* value) {
        detail::SharedTable<T>& t = table();
        std::uint32_t slot = t.freeHead;
        if (slot != 0) {
            t.freeHead = t.slots[slot].nextFree;
        } else {
            if (t.used == t.capacity) {
                grow(t);
            }
            slot = t.used++;
        }
        t.slots[slot] = {1, 0, value};
        return slot;
    }

    static void grow(detail::SharedTable<T>& t) {
        constexpr std::uint32_t kMaxSlots = std::numeric_limits<std::uint32_t>::max();
        if (t.capacity == kMaxSlots) {
            throw std::length_error("too many shared values of one type");
        }
        const std::uint64_t doubled = t.capacity == 0 ? 16 : std::uint64_t{t.capacity} * 2;
        const auto capacity =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(doubled, kMaxSlots));
        auto* slots = new detail::SharedSlot<T>[capacity];
        std::copy(t.slots, t.slots + t.used, slots);
        delete[] t.slots;
        t.slots = slots;
        t.capacity = capacity;
        if (t.used == 0) {
            t.used = 1;  // slot 0 stays unused: handle 0 is none
        }
    }

    static void release(std::uint32_t slot) noexcept {
        detail::SharedTable<T>& t = table();
        const T* value = t.slots[slot].payload;
        t.slots[slot] = {0, t.freeHead, nullptr};
        t.freeHead = slot;
        // Last, with no reference into the slots held: freeing the value may
        // drop or make other handles of T, which may move the slot array.
        delete value;
    }

    std::uint32_t slot_ = 0;
};

}  // namespace beatpad
