#include "platform/keyframed_curve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <new>
#include <utility>

namespace beatpad {
namespace {

// Up to this many keys the segment is found by a linear scan, which beats a
// binary search for the short curves (2-4 keys) that blocks use.
constexpr std::size_t kLinearScanMaxKeys = 8;

}  // namespace

const Keyframe* KeyframedCurve::Keys::data() const {
    return std::launder(reinterpret_cast<const Keyframe*>(this + 1));
}

void* KeyframedCurve::Keys::operator new(std::size_t header, std::size_t keyCount) {
    static_assert(alignof(Keyframe) <= alignof(Keys) && sizeof(Keys) % alignof(Keyframe) == 0);
    return ::operator new(header + keyCount * sizeof(Keyframe));
}

void KeyframedCurve::Keys::operator delete(void* block) noexcept {
    ::operator delete(block);
}

KeyframedCurve::KeyframedCurve(std::vector<Keyframe> keys) {
    if (keys.empty()) {
        return;  // keys_ stays none: an empty curve allocates nothing.
    }
    // A key whose time is NaN has no place on the time axis (and would break the
    // ordering the sort and the search rely on): it is dropped.
    std::erase_if(keys, [](const Keyframe& k) { return std::isnan(k.time); });
    // Stable, so that keys with equal times keep the order they were given in.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (keys.empty()) {
        return;
    }
    std::unique_ptr<Keys> block(new (keys.size()) Keys{static_cast<std::uint32_t>(keys.size())});
    std::uninitialized_copy(keys.begin(), keys.end(), reinterpret_cast<Keyframe*>(block.get() + 1));
    keys_ = SharedHandle<Keys>(std::move(block));
}

std::size_t KeyframedCurve::keyCount() const {
    return keys_ ? keys_->count : 0;
}

const Keyframe& KeyframedCurve::key(std::size_t index) const {
    assert(index < keyCount());
    return keys_->data()[index];
}

float KeyframedCurve::evaluate(float time) const {
    if (!keys_) {
        return 0.0f;
    }
    const Keys& keys = *keys_;
    const Keyframe* k = keys.data();
    const std::size_t n = keys.count;
    if (n <= 1) {
        return n == 0 ? 0.0f : k[0].value;
    }
    // Clamp outside the keys. Written so that a NaN time takes the first key's value.
    if (!(time >= k[0].time)) {
        return k[0].value;
    }
    if (!(time < k[n - 1].time)) {
        return k[n - 1].value;
    }

    // Now k[0].time <= time < k[n - 1].time: find i with k[i].time <= time < k[i + 1].time.
    // Such a segment always has a positive length, even when keys share a time.
    std::size_t i = 0;
    if (n <= kLinearScanMaxKeys) {
        while (k[i + 1].time <= time) {
            ++i;
        }
    } else {
        // First key after `time` among k[1] .. k[n - 1]; k[n - 1] qualifies, so it is found.
        const Keyframe* next = std::upper_bound(
            k + 1, k + n - 1, time, [](float t, const Keyframe& key) { return t < key.time; });
        i = static_cast<std::size_t>(next - k) - 1;
    }

    const Keyframe& a = k[i];
    const Keyframe& b = k[i + 1];
    // An infinite tangent makes a stepped segment (the left value holds until the
    // next key), as in common curve editors, instead of producing NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }

    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    // Cubic Hermite written as v0 + ((c3 s + c2) s + c1) s, with the tangents (slopes
    // dy/dt) scaled by the segment length. For a flat segment (equal values, zero
    // tangents) every coefficient is exactly 0, so the key value comes back exactly.
    const float d = b.value - a.value;
    const float m0 = a.outTangent * dt;
    const float m1 = b.inTangent * dt;
    const float c1 = m0;
    const float c2 = 3.0f * d - 2.0f * m0 - m1;
    const float c3 = m0 + m1 - 2.0f * d;
    return a.value + ((c3 * s + c2) * s + c1) * s;
}

}  // namespace beatpad
