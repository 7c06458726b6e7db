/*
 * Changes an object's own active flag and involves the world only when its effective activity
 * changes.
 */
#include "platform/scene_object.h"

#include "platform/world.h"

namespace beatpad {

void SceneObject::setActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    // Read before the flag changes; under an inactive parent both readings are false.
    bool before = activeInHierarchy();
    activeSelf_ = active;
    if (before != activeInHierarchy() && !deferred_) {
        world_->setActiveTree(*this, active);
    }
}

}  // namespace beatpad
