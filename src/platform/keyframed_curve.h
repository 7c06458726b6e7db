#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace beatpad {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time given by keys. Copies share the immutable key list, so
// cloning an object that carries curves costs no allocation. The share count
// is a plain integer: curves belong to the main thread.
class KeyframedCurve {
  public:
    KeyframedCurve() = default;
    explicit KeyframedCurve(std::vector<Keyframe> keys);
    KeyframedCurve(const KeyframedCurve& other) noexcept : keys_(other.keys_) { share(keys_); }
    KeyframedCurve(KeyframedCurve&& other) noexcept;
    KeyframedCurve& operator=(const KeyframedCurve& other) noexcept;
    KeyframedCurve& operator=(KeyframedCurve&& other) noexcept;
    ~KeyframedCurve() { unshare(keys_); }

    // Cubic Hermite between neighbouring keys; before the first key the first
    // value and after the last key the last value. A segment whose two keys
    // have the same value and zero tangents returns that value exactly.
    float evaluate(float time) const;

    std::size_t keyCount() const;
    const Keyframe& key(std::size_t index) const;
    bool empty() const { return keyCount() == 0; }

  private:
    // The count and the keys in one allocation; the keys follow the header.
    struct Keys {
        std::uint32_t shares;
        std::uint32_t count;
        const Keyframe* data() const;
    };

    // Inline: a grid copies and drops six curves for every block.
    static void share(Keys* keys) noexcept {
        if (keys != nullptr) {
            ++keys->shares;
        }
    }
    static void unshare(Keys* keys) noexcept {
        if (keys != nullptr && --keys->shares == 0) {
            release(keys);
        }
    }
    static void release(Keys* keys) noexcept;

    Keys* keys_ = nullptr;
};

}  // namespace beatpad
