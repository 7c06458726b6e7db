#include "platform/scene_object.h"

#include "platform/world.h"

namespace beatpad {

SlotId SceneObject::id() const {
    return world_->objects_.idAt(index_);
}

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->object().activeSelf_) {
            return false;
        }
    }
    return true;
}

void SceneObject::setActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    bool before = activeInHierarchy();
    activeSelf_ = active;
    if (before != activeInHierarchy() && !deferred_) {
        world_->setActiveTree(*this, active);
    }
}

}  // namespace beatpad
