/*
 * Drains SDL's event queue into the engine's input state. Mouse and finger positions both pass
 * through the video object's conversion to view points, and so arrive as one kind of pointer,
 * while key symbols go through a single mapping. A quit event sets a flag that stays set, whether
 * or not an input state was given.
 */
#include "main/beatpad/sdl_event_pump.h"

#include <SDL.h>

#include "platform/input_state.h"
#include "platform/sdl/sdl_video.h"

namespace beatpad {
namespace {

// SDL gives finger positions as fractions of the window, while the mouse events carry window
// coordinates. Scaling brings both to the same units: x 0.25 in a window 800 wide becomes 200.
glm::vec2 fingerInWindow(const SDL_TouchFingerEvent& finger, SDL_Window* window) {
    int w = 0;
    int h = 0;
    // Read anew for each event, so a resized window is scaled by its current size.
    SDL_GetWindowSize(window, &w, &h);
    return {finger.x * static_cast<float>(w), finger.y * static_cast<float>(h)};
}

}  // namespace

KeyCode keyCodeFromSdl(int key) {
    bool letter = key >= SDLK_a && key <= SDLK_z;
    bool digit = key >= SDLK_0 && key <= SDLK_9;
    bool named = key == SDLK_SPACE || key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_TAB ||
                 key == SDLK_BACKSPACE;
    // SDL's codes for these are their ASCII codes, as the engine's are.
    if (letter || digit || named) {
        // The letters and the digits are contiguous in ASCII, which the two range tests rely on.
        // SDLK_a is 97 and becomes the KeyCode of value 97.
        return static_cast<KeyCode>(key);
    }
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

void SdlEventPump::pump(InputState* input) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) {
            closeRequested_ = true;
        }
        // The event has already left the queue, so without an input state it is discarded and
        // cannot turn up in a later pump.
        if (input == nullptr) {
            continue;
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
                // Only the left button acts as the pointer, for the release as for the press.
                // Without the touch test, one tap would press twice.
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
                input->pressPointer(
                    video_.windowToView(fingerInWindow(e.tfinger, video_.window())));
                break;
            case SDL_FINGERMOTION:
                input->movePointer(video_.windowToView(fingerInWindow(e.tfinger, video_.window())));
                break;
            case SDL_FINGERUP:
                input->releasePointer(
                    video_.windowToView(fingerInWindow(e.tfinger, video_.window())));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key sends further SDL_KEYDOWN events with a nonzero repeat; dropping them
                // leaves one press for each stroke.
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
}

}  // namespace beatpad
