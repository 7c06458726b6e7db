#include <SDL.h>
#include <emscripten.h>

#include <optional>

#include "main/beatpad/host.h"
#include "platform/sdl/sdl_video.h"
#include "platform/ui/pointer_target.h"
#include "platform/world.h"

namespace beatpad {
namespace {

struct Offered {
    World* world = nullptr;
    const SdlVideo* video = nullptr;
};

Offered& offered() {
    static Offered instance;
    return instance;
}

}  // namespace

void offerToHost(World& world, const SdlVideo& video) {
    offered() = {&world, &video};
}

}  // namespace beatpad

// Where the centre of the active clickable object NAME is on the page, in CSS
// pixels from the canvas's top-left corner, written to at[0] and at[1];
// returns 0 when there is no such object on the screen.
extern "C" EMSCRIPTEN_KEEPALIVE int beatpad_point_of(const char* name, float* at) {
    const beatpad::Offered& offered = beatpad::offered();
    if (offered.world == nullptr) {
        return 0;
    }
    beatpad::SpriteRenderer* sprite = beatpad::activeClickable(*offered.world, name);
    if (sprite == nullptr) {
        return 0;
    }
    std::optional<glm::vec2> inView = beatpad::viewPointOf(*offered.world, *sprite);
    if (!inView) {
        return 0;
    }
    // View pixels are the renderer's output pixels, offset by the layout; the
    // window's size is the canvas's size in CSS pixels.
    const beatpad::SdlVideo& video = *offered.video;
    glm::ivec2 window;
    glm::ivec2 output;
    SDL_GetWindowSize(video.window(), &window.x, &window.y);
    SDL_GetRendererOutputSize(video.renderer(), &output.x, &output.y);
    if (output.x <= 0 || output.y <= 0) {
        return 0;
    }
    glm::vec2 onPage =
        (glm::vec2(video.layout().origin) + *inView) * glm::vec2(window) / glm::vec2(output);
    at[0] = onPage.x;
    at[1] = onPage.y;
    return 1;
}
