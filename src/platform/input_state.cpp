/*
 * Turns key and pointer events into answers for the current frame. Keys are bits indexed by key
 * code: held_ lasts across frames, while down_ and up_ gather the changes since the last
 * beginFrame(). Pointers that are down sit in a list, and their changes are queued as events too.
 * Events fed before beginFrame() lose their marks, so it has to come first.
 */
#include "platform/input_state.h"

#include <algorithm>
#include <cmath>

namespace beatpad {

// Codes outside 1 to 255 share slot 0 with KeyCode::None; pressKey() never sets that slot, so
// queries for them answer false.
std::size_t InputState::index(KeyCode key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeLimit ? static_cast<std::size_t>(i) : 0;
}

void InputState::beginFrame(double nowSeconds) {
    now_ = nowSeconds;
    down_.reset();
    up_.reset();
    pointerEvents_.clear();
}

void InputState::pressKey(KeyCode key, double secondsAgo) {
    std::size_t i = index(key);
    if (i == 0) {
        return;
    }
    keyboardKnown_ = true;
    // A repeated key-down of a held key leaves its first press time alone.
    if (!held_[i]) {
        down_[i] = true;
        downAt_[i] = now_ - std::max(secondsAgo, 0.0);
    }
    held_[i] = true;
}

void InputState::releaseKey(KeyCode key) {
    std::size_t i = index(key);
    if (i == 0) {
        return;
    }
    if (held_[i]) {
        up_[i] = true;
    }
    held_[i] = false;
}

std::vector<InputState::HeldPointer>::const_iterator InputState::held(PointerId pointer) const {
    return std::find_if(heldPointers_.begin(), heldPointers_.end(),
                        [&](const HeldPointer& p) { return p.id == pointer; });
}

void InputState::pressPointer(glm::vec2 position, PointerId pointer) {
    if (held(pointer) != heldPointers_.end()) {
        return;
    }
    heldPointers_.push_back({pointer, position});
    pointerEvents_.push_back({PointerEvent::Kind::Down, pointer, position});
}

void InputState::movePointer(glm::vec2 position, PointerId pointer) {
    auto it = held(pointer);
    if (it != heldPointers_.end()) {
        // held() gives a const iterator, so the element is reached by its index to write to it.
        heldPointers_[static_cast<std::size_t>(it - heldPointers_.begin())].position = position;
    }
}

void InputState::releasePointer(glm::vec2 position, PointerId pointer) {
    auto it = held(pointer);
    if (it == heldPointers_.end()) {
        return;
    }
    heldPointers_.erase(it);
    pointerEvents_.push_back({PointerEvent::Kind::Up, pointer, position});
}

std::optional<glm::vec2> InputState::pointerPosition(PointerId pointer) const {
    auto it = held(pointer);
    if (it == heldPointers_.end()) {
        return std::nullopt;
    }
    return it->position;
}

bool InputState::isHeld(KeyCode key) const {
    return held_[index(key)];
}
bool InputState::wentDown(KeyCode key) const {
    return down_[index(key)];
}
bool InputState::wentUp(KeyCode key) const {
    return up_[index(key)];
}

bool InputState::wentDownTogether(KeyCode a, KeyCode b) const {
    const std::size_t i = index(a);
    const std::size_t j = index(b);
    // down_ counts beside held_, so a key tapped and let go within this frame still qualifies.
    const bool pressed = (down_[i] || held_[i]) && (down_[j] || held_[j]);
    if (i == 0 || j == 0 || !pressed || !(down_[i] || down_[j])) {
        return false;
    }
    // Presses at 10.00 and 10.03 pass; 10.00 and 10.05 do not.
    return std::abs(downAt_[i] - downAt_[j]) <= kKeysTogetherSeconds;
}

}  // namespace beatpad
