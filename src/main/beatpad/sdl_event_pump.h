#pragma once

#include "platform/key_code.h"

namespace beatpad {

class InputState;
class SdlVideo;

// Hands SDL's pending events to the input state: mouse and touch as the
// pointer (in view pixels), keys by the engine's key codes, and the window's
// close button.
class SdlEventPump {
  public:
    explicit SdlEventPump(const SdlVideo& video) : video_(video) {}

    // With no input state (a script drives the app), only a close counts.
    void pump(InputState* input);
    bool closeRequested() const { return closeRequested_; }

  private:
    const SdlVideo& video_;
    bool closeRequested_ = false;
};

// None for keys the engine has no code for.
KeyCode keyCodeFromSdl(int sdlKeycode);

}  // namespace beatpad
