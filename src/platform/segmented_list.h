#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace beatpad {

// A list that grows by whole segments and keeps them when cleared. Growing
// copies nothing and never holds two copies at once, and refilling a cleared
// list to its earlier length allocates nothing.
template <class T, std::size_t SegmentLength = 512>
class SegmentedList {
  public:
    void push_back(const T& value) {
        if (size_ == segments_.size() * SegmentLength) {
            segments_.push_back(std::make_unique<Segment>());
        }
        (*segments_[size_ / SegmentLength])[size_ % SegmentLength] = value;
        ++size_;
    }
    void clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return segments_.size() * SegmentLength; }
    // The last added; the list must not be empty.
    const T& back() const {
        return (*segments_[(size_ - 1) / SegmentLength])[(size_ - 1) % SegmentLength];
    }
    void swap(SegmentedList& other) noexcept {
        segments_.swap(other.segments_);
        std::swap(size_, other.size_);
    }

    // In the order they were added.
    template <class F>
    void forEach(F&& visit) const {
        std::size_t left = size_;
        for (const std::unique_ptr<Segment>& segment : segments_) {
            const std::size_t count = std::min(left, SegmentLength);
            for (std::size_t i = 0; i < count; ++i) {
                visit((*segment)[i]);
            }
            left -= count;
            if (left == 0) {
                return;
            }
        }
    }

  private:
    using Segment = std::array<T, SegmentLength>;
    std::vector<std::unique_ptr<Segment>> segments_;
    std::size_t size_ = 0;
};

}  // namespace beatpad
