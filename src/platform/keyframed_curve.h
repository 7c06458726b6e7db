#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/shared_handle.h"

namespace beatpad {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time given by keys. Copies share the immutable key list, so
// cloning an object that carries curves costs no allocation, and a curve is a
// four-byte handle to its keys. The share count is a plain integer: curves
// belong to the main thread.
class KeyframedCurve {
  public:
    KeyframedCurve() = default;
    explicit KeyframedCurve(std::vector<Keyframe> keys);

    // Cubic Hermite between neighbouring keys; before the first key the first
    // value and after the last key the last value. A segment whose two keys
    // have the same value and zero tangents returns that value exactly, and
    // costs no arithmetic.
    float evaluate(float time) const;

    std::size_t keyCount() const;
    const Keyframe& key(std::size_t index) const;
    bool empty() const { return keyCount() == 0; }

    // True when both curves hold the very same keys, as copies of one curve
    // do: then they give the same value at every time. Curves made apart
    // from equal keys are not the same.
    bool sharesKeysWith(const KeyframedCurve& other) const { return keys_ == other.keys_; }

  private:
    // Between two keys, the cubic in the form evaluate works with, worked out
    // once when the curve is made.
    struct Segment {
        float length;
        float c1;
        float c2;
        float c3;
        // Flat (equal values, zero tangents) or stepped (an infinite tangent):
        // the left key's value holds all along.
        bool holds;
    };
    static Segment makeSegment(const Keyframe& a, const Keyframe& b);

    // The count, the keys and their segments in one allocation; the keys
    // follow the header and the segments follow the keys, so an evaluation
    // reaches them with one load past the table.
    struct Keys {
        std::uint32_t count;
        const Keyframe* data() const;
        const Segment* segments() const;

        static void* operator new(std::size_t header, std::size_t keyCount);
        static void operator delete(void* block) noexcept;
    };

    SharedHandle<Keys> keys_;
};

}  // namespace beatpad
