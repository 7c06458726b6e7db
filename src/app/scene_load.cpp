/*
 * Loads straight from the click, with no transition or delay around it.
 */
#include "app/scene_load.h"

#include "platform/world.h"

namespace beatpad {

void SceneLoad::OnClick() {
    world().scenes().load(load_code);
}

}  // namespace beatpad
