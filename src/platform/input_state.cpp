#include "platform/input_state.h"

namespace beatpad {

std::size_t InputState::index(KeyCode key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeLimit ? static_cast<std::size_t>(i) : 0;
}

void InputState::beginFrame() {
    down_.reset();
    up_.reset();
    pointerDown_ = false;
    pointerUp_ = false;
}

void InputState::pressKey(KeyCode key) {
    std::size_t i = index(key);
    if (i == 0) {
        return;
    }
    if (!held_[i]) {
        down_[i] = true;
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

void InputState::pressPointer(glm::vec2 screenPixels) {
    pointer_ = screenPixels;
    if (!pointerHeld_) {
        pointerDown_ = true;
    }
    pointerHeld_ = true;
}

void InputState::movePointer(glm::vec2 screenPixels) {
    pointer_ = screenPixels;
}

void InputState::releasePointer(glm::vec2 screenPixels) {
    pointer_ = screenPixels;
    if (pointerHeld_) {
        pointerUp_ = true;
    }
    pointerHeld_ = false;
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

}  // namespace beatpad
