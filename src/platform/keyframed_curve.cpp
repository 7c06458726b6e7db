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

const KeyframedCurve::Segment* KeyframedCurve::Keys::segments() const {
    return std::launder(reinterpret_cast<const Segment*>(data() + count));
}

void* KeyframedCurve::Keys::operator new(std::size_t header, std::size_t keyCount) {
    static_assert(alignof(Keyframe) <= alignof(Keys) && sizeof(Keys) % alignof(Keyframe) == 0);
    static_assert(alignof(Segment) <= alignof(Keyframe) &&
                  sizeof(Keyframe) % alignof(Segment) == 0);
    return ::operator new(header + keyCount * sizeof(Keyframe) + (keyCount - 1) * sizeof(Segment));
}

void KeyframedCurve::Keys::operator delete(void* block) noexcept {
    ::operator delete(block);
}

KeyframedCurve::Segment KeyframedCurve::makeSegment(const Keyframe& a, const Keyframe& b) {
    // An infinite tangent makes a stepped segment (the left value holds until the
    // next key), as in common curve editors, instead of producing NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent) ||
        (a.value == b.value && a.outTangent == 0.0f && b.inTangent == 0.0f)) {
        return {b.time - a.time, 0.0f, 0.0f, 0.0f, true};
    }
    // Cubic Hermite written as v0 + ((c3 s + c2) s + c1) s, with the tangents (slopes
    // dy/dt) scaled by the segment length.
    const float dt = b.time - a.time;
    const float d = b.value - a.value;
    const float m0 = a.outTangent * dt;
    const float m1 = b.inTangent * dt;
    return {dt, m0, 3.0f * d - 2.0f * m0 - m1, m0 + m1 - 2.0f * d, false};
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
    auto* keyCopies = reinterpret_cast<Keyframe*>(block.get() + 1);
    std::uninitialized_copy(keys.begin(), keys.end(), keyCopies);
    auto* segments = reinterpret_cast<Segment*>(keyCopies + keys.size());
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        ::new (segments + i) Segment(makeSegment(keys[i], keys[i + 1]));
    }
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
    if (n == 1) {
        return k[0].value;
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
    // Two keys make one segment, which needs no search.
    std::size_t i = 0;
    if (n <= kLinearScanMaxKeys) {
        for (std::size_t last = n - 2; i < last && k[i + 1].time <= time;) {
            ++i;
        }
    } else {
        // First key after `time` among k[1] .. k[n - 1]; k[n - 1] qualifies, so it is found.
        const Keyframe* next = std::upper_bound(
            k + 1, k + n - 1, time, [](float t, const Keyframe& key) { return t < key.time; });
        i = static_cast<std::size_t>(next - k) - 1;
    }

    const Segment& segment = keys.segments()[i];
    if (segment.holds) {
        return k[i].value;
    }
    const float s = (time - k[i].time) / segment.length;
    return k[i].value + ((segment.c3 * s + segment.c2) * s + segment.c1) * s;
}

}  // namespace beatpad
