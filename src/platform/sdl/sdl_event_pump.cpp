/*
 * Moves SDL events into the app once a frame. wait() may take events off SDL's queue between
 * frames; it parks them in waiting_, and pump() replays those before it polls the rest, so the
 * input state sees them in arrival order. Both routes end in handle(), which notes closes and
 * window events first and then turns mouse, finger and key events into calls on the input state.
 * The finger table lasts from one pump to the next, so a touch keeps its pointer number from press
 * to release.
 */
#include "platform/sdl/sdl_event_pump.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/sdl/lost_window.h"
#include "platform/sdl/sdl_video.h"

namespace beatpad {
namespace {

// Fingers come in parts of the window's size.
glm::vec2 fingerInWindow(const SDL_TouchFingerEvent& finger, glm::ivec2 window) {
    // A finger at (0.5, 0.25) in a 400 by 800 window lands on (200, 200).
    return glm::vec2(finger.x, finger.y) * glm::vec2(window);
}

bool isPress(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_FINGERDOWN:
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // A touch already counts through its SDL_FINGERDOWN, so the mouse press SDL derives
            // from it is passed over.
            return e.button.which != SDL_TOUCH_MOUSEID;
        case SDL_KEYDOWN:
            // A held key sends further key-downs with repeat set; those must not cut the frame
            // wait short.
            return e.key.repeat == 0;
        default:
            return false;
    }
}

}  // namespace

KeyCode keyCodeFromSdl(int key) {
    bool letter = key >= SDLK_a && key <= SDLK_z;
    bool digit = key >= SDLK_0 && key <= SDLK_9;
    bool named = key == SDLK_SPACE || key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_TAB ||
                 key == SDLK_BACKSPACE;
    // SDL's codes for these are their ASCII codes, as the engine's are.
    if (letter || digit || named) {
        return static_cast<KeyCode>(key);
    }
    // SDL's codes for the arrows carry its scancode bit and lie far outside ASCII, so they cannot
    // be cast and are mapped one by one.
    switch (key) {
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        default:
            return KeyCode::None;
    }
}

bool sdlQuitPending() {
    // SDL_HasEvent looks at what is already queued, so the system's new events are gathered first.
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

bool SdlEventPump::wait(int milliseconds) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, milliseconds) == 0) {
        return false;
    }
    // SDL_WaitEventTimeout has removed the event from SDL's queue; without this copy the next pump
    // would never see it.
    waiting_.push_back(e);
    return isPress(e);
}

void SdlEventPump::pump(InputState* input) {
    watchForLostWindow();
    std::vector<SDL_Event> waited;
    // The swap empties waiting_ before the replay, so no event is handled twice.
    waited.swap(waiting_);
    for (const SDL_Event& e : waited) {
        handle(e, input);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        handle(e, input);
    }
    // Testing closeRequested_ first keeps the message to a single line, as the flag stays set from
    // then on.
    if (!closeRequested_ && windowLost()) {
        log::info("the window was destroyed from outside: quitting");
        closeRequested_ = true;
    }
}

PointerId SdlEventPump::fingerPointer(SDL_TouchID touch, SDL_FingerID finger) {
    for (const Finger& f : fingers_) {
        if (f.touch == touch && f.finger == finger) {
            return f.pointer;
        }
    }
    // Numbers count up from just above the mouse's and are not handed out again: a finger that
    // lifts and returns is a new pointer.
    fingers_.push_back({touch, finger, nextFingerPointer_++});
    return fingers_.back().pointer;
}

void SdlEventPump::forgetFinger(SDL_TouchID touch, SDL_FingerID finger) {
    fingers_.erase(
        std::remove_if(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.touch == touch && f.finger == finger; }),
        fingers_.end());
}

void SdlEventPump::handle(const SDL_Event& e, InputState* input) {
    if (e.type == SDL_QUIT) {
        closeRequested_ = true;
    }
    if (e.type == SDL_WINDOWEVENT) {
        video_.noteWindowEvent(e.window);
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            closeRequested_ = true;
        }
    }
    if (input == nullptr) {
        return;
    }
    switch (e.type) {
        // SDL also reports touches as mouse events from SDL_TOUCH_MOUSEID;
        // those are taken from the finger events instead.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                input->movePointer(video_.windowToView(
                    {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                glm::vec2 at = video_.windowToView(
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    input->pressPointer(at);
                } else {
                    input->releasePointer(at);
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            glm::vec2 at = video_.windowToView(fingerInWindow(e.tfinger, video_.windowSize()));
            // A finger not yet in the table gets its number here, whichever of the three events
            // comes first.
            PointerId pointer = fingerPointer(e.tfinger.touchId, e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                input->pressPointer(at, pointer);
            } else if (e.type == SDL_FINGERMOTION) {
                input->movePointer(at, pointer);
            } else {
                input->releasePointer(at, pointer);
                // SDL may use the same finger id for a later touch, which must not inherit this
                // pointer.
                forgetFinger(e.tfinger.touchId, e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat == 0) {
                KeyCode code = keyCodeFromSdl(e.key.keysym.sym);
                if (e.type == SDL_KEYDOWN) {
                    input->pressKey(code);
                } else {
                    input->releaseKey(code);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace beatpad
