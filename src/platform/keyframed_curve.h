#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace beatpad {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time given by keys. Copies share the immutable key list, so
// cloning an object that carries curves costs no allocation.
class KeyframedCurve {
  public:
    KeyframedCurve() = default;
    explicit KeyframedCurve(std::vector<Keyframe> keys);

    // Cubic Hermite between neighbouring keys; before the first key the first
    // value and after the last key the last value. A segment whose two keys
    // have the same value and zero tangents returns that value exactly.
    float evaluate(float time) const;

    std::size_t keyCount() const;
    const Keyframe& key(std::size_t index) const;
    bool empty() const { return keyCount() == 0; }

  private:
    std::shared_ptr<const std::vector<Keyframe>> keys_;
};

}  // namespace beatpad
