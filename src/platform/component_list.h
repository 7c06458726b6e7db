#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>

namespace beatpad {

class Component;

// The components of one scene object in the order attached. Most objects
// carry one or two, and grid blocks exactly two; those stay inside the object,
// so creating one costs no allocation. A longer list moves to the heap and
// doubles from there.
class ComponentList {
  public:
    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList() {
        if (onHeap()) {
            delete[] heap_;
        }
    }

    std::size_t size() const { return size_; }
    Component* operator[](std::size_t index) const { return data()[index]; }
    Component* const* begin() const { return data(); }
    Component* const* end() const { return data() + size_; }
    std::span<Component* const> view() const { return {data(), size_}; }

    void push_back(Component* component) {
        if (size_ == capacity_) {
            grow();
        }
        (onHeap() ? heap_ : inline_)[size_++] = component;
    }

  private:
    static constexpr std::uint16_t kInlineCapacity = 2;

    bool onHeap() const { return capacity_ > kInlineCapacity; }
    Component* const* data() const { return onHeap() ? heap_ : inline_; }
    void grow() {
        if (capacity_ > std::numeric_limits<std::uint16_t>::max() / 2) {
            throw std::length_error("too many components on one scene object");
        }
        auto* larger = new Component*[2 * capacity_];
        std::copy(begin(), end(), larger);
        if (onHeap()) {
            delete[] heap_;
        }
        heap_ = larger;
        capacity_ = static_cast<std::uint16_t>(2 * capacity_);
    }

    union {
        Component* inline_[kInlineCapacity];
        Component** heap_;
    };
    // Sizes after the pointers, so that an owner can place small fields in
    // the padding that follows them.
    std::uint16_t size_ = 0;
    std::uint16_t capacity_ = kInlineCapacity;
};

}  // namespace beatpad
