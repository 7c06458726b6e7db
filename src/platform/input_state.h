#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/key_code.h"

namespace beatpad {

// Every finger on the screen is a pointer of its own; the mouse is one more.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = 0;

struct PointerEvent {
    enum class Kind { Down, Up };
    Kind kind;
    PointerId pointer;
    glm::vec2 position;  // pixels from the top-left corner of the view
};

// Key-downs at most this far apart are pressed together, as a hand presses
// two keys: a person's fingers land a few tens of milliseconds apart, and a
// frame woken by the first key runs before the second arrives.
inline constexpr double kKeysTogetherSeconds = 0.04;

// Keys and pointers as seen in the current frame. Back ends feed events
// between frames; beginFrame() clears what only lasts one frame and says when
// the frame runs, in seconds of real time.
class InputState {
  public:
    void beginFrame(double nowSeconds = 0.0);

    // secondsAgo: how long before this frame the key went down, for a back
    // end whose events waited in a queue (while the last frame was drawn, say),
    // so that keys pressed together are still seen so.
    void pressKey(KeyCode key, double secondsAgo = 0.0);
    void releaseKey(KeyCode key);
    // Positions in pixels from the top-left corner of the view. A pointer
    // that is already down does not go down again, and one that is not down
    // does not go up.
    void pressPointer(glm::vec2 position, PointerId pointer = kMousePointer);
    void movePointer(glm::vec2 position, PointerId pointer = kMousePointer);
    void releasePointer(glm::vec2 position, PointerId pointer = kMousePointer);

    // Whether the person has a keyboard: the host said so (noteKeyboard), or
    // a key has gone down since.
    bool keyboardKnown() const { return keyboardKnown_; }
    void noteKeyboard() { keyboardKnown_ = true; }

    bool isHeld(KeyCode key) const;
    bool wentDown(KeyCode key) const;
    bool wentUp(KeyCode key) const;
    // Both keys went down together: one in this frame and the other in this
    // frame or, still held, within kKeysTogetherSeconds before it. One held
    // for longer while the other goes down, or let go before it, is not.
    bool wentDownTogether(KeyCode a, KeyCode b) const;

    // The pointers' presses and releases of this frame, in the order they
    // happened.
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    // Where a pointer that is down is now; none when it is not down.
    std::optional<glm::vec2> pointerPosition(PointerId pointer) const;

  private:
    struct HeldPointer {
        PointerId id;
        glm::vec2 position;
    };

    static std::size_t index(KeyCode key);
    std::vector<HeldPointer>::const_iterator held(PointerId pointer) const;

    std::bitset<kKeyCodeLimit> held_;
    std::bitset<kKeyCodeLimit> down_;
    std::bitset<kKeyCodeLimit> up_;
    std::array<double, kKeyCodeLimit> downAt_{};
    double now_ = 0.0;
    bool keyboardKnown_ = false;
    std::vector<HeldPointer> heldPointers_;
    std::vector<PointerEvent> pointerEvents_;
};

}  // namespace beatpad
