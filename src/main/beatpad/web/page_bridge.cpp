#include <emscripten.h>

#include <optional>

#include "main/beatpad/host.h"
#include "platform/back_end.h"
#include "platform/ui/pointer_target.h"
#include "platform/world.h"

namespace beatpad {
namespace {

struct Offered {
    World* world = nullptr;
    const BackEnd* backEnd = nullptr;
};

Offered& offered() {
    static Offered instance;
    return instance;
}

}  // namespace

void offerToHost(World& world, const BackEnd& backEnd) {
    offered() = {&world, &backEnd};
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
    std::optional<glm::vec2> onPage = offered.backEnd->hostPointOf(*inView);
    if (!onPage) {
        return 0;
    }
    at[0] = onPage->x;
    at[1] = onPage->y;
    return 1;
}
