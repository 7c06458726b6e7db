#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/input_state.h"
#include "platform/key_code.h"

namespace beatpad {

class SdlVideo;

// Hands SDL's pending events to the input state: the mouse and every finger
// as pointers of their own (in view pixels), keys by the engine's key codes;
// tells the video about window events; notes the window's close button.
class SdlEventPump {
  public:
    explicit SdlEventPump(SdlVideo& video) : video_(video) {}

    // With no input state (a script drives the app), only a close and the
    // window's events count.
    void pump(InputState* input);
    // Waits up to the given milliseconds for events, keeping them for the
    // next pump; true as soon as one is a press (a key, a button, a finger)
    // or a close, which should not wait for the next frame.
    bool wait(int milliseconds);
    bool closeRequested() const { return closeRequested_; }

  private:
    void handle(const SDL_Event& e, InputState* input);
    PointerId fingerPointer(SDL_TouchID touch, SDL_FingerID finger);
    void forgetFinger(SDL_TouchID touch, SDL_FingerID finger);

    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID finger;
        PointerId pointer;
    };

    SdlVideo& video_;
    bool closeRequested_ = false;
    std::vector<SDL_Event> waiting_;
    std::vector<Finger> fingers_;
    PointerId nextFingerPointer_ = kMousePointer + 1;
};

// True when a quit (the window's close, SIGINT, SIGTERM) waits among SDL's
// events; it stays there for the next pump. For work too long to leave the
// question to the next frame.
bool sdlQuitPending();

// None for keys the engine has no code for.
KeyCode keyCodeFromSdl(int sdlKeycode);

}  // namespace beatpad
