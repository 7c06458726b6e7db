#pragma once

#include <bitset>
#include <glm/glm.hpp>

#include "platform/key_code.h"

namespace beatpad {

// Keys and pointer as seen in the current frame. Back ends feed events
// between frames; beginFrame() clears what only lasts one frame.
class InputState {
  public:
    void beginFrame();

    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    void pressPointer(glm::vec2 screenPixels);
    void movePointer(glm::vec2 screenPixels);
    void releasePointer(glm::vec2 screenPixels);

    bool isHeld(KeyCode key) const;
    bool wentDown(KeyCode key) const;
    bool wentUp(KeyCode key) const;

    // Pixels from the top-left corner of the view.
    glm::vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerWentDown() const { return pointerDown_; }
    bool pointerWentUp() const { return pointerUp_; }

  private:
    static std::size_t index(KeyCode key);

    std::bitset<kKeyCodeLimit> held_;
    std::bitset<kKeyCodeLimit> down_;
    std::bitset<kKeyCodeLimit> up_;
    glm::vec2 pointer_{0.0f};
    bool pointerHeld_ = false;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
};

}  // namespace beatpad
