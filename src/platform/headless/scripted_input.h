#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/key_code.h"

namespace beatpad {

class InputState;

// Input events queued by a script and handed to the input state when the next
// frame polls, exactly where a back end hands over a person's events.
class ScriptedInput {
  public:
    void pressKey(KeyCode key) { events_.push_back({Kind::KeyDown, key, {}}); }
    void releaseKey(KeyCode key) { events_.push_back({Kind::KeyUp, key, {}}); }
    void pressPointer(glm::vec2 viewPixels) {
        events_.push_back({Kind::PointerDown, KeyCode::None, viewPixels});
    }
    void releasePointer(glm::vec2 viewPixels) {
        events_.push_back({Kind::PointerUp, KeyCode::None, viewPixels});
    }

    // Feeds the queued events in order and empties the queue.
    void feed(InputState& input);

  private:
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerUp };
    struct Event {
        Kind kind;
        KeyCode key;
        glm::vec2 position;
    };

    std::vector<Event> events_;
};

}  // namespace beatpad
