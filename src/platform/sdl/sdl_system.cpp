#include "platform/sdl/sdl_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

#include "platform/sdl/lost_window.h"

namespace beatpad {
namespace {

[[noreturn]] void fail(const char* what, const char* reason) {
    throw std::runtime_error(std::string(what) + ": " + reason);
}

}  // namespace

SdlSystem::SdlSystem(bool headless) : headless_(headless) {
    // Left alone, SDL drops every category but the application's below
    // critical, which hides driver problems.
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    if (headless) {
        // Over any driver named in the environment: headless means no display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        fail("cannot start SDL video", SDL_GetError());
    }
    if (TTF_Init() != 0) {
        SDL_Quit();
        fail("cannot start SDL_ttf", TTF_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_Quit();
        fail("cannot start SDL_image", IMG_GetError());
    }
}

SdlSystem::~SdlSystem() {
    IMG_Quit();
    TTF_Quit();
    // Quitting SDL's video would wait for ever on a window another program
    // destroyed.
    if (!windowLost()) {
        SDL_Quit();
    }
}

}  // namespace beatpad
