/*
 * Carries out what a component needs its scene object or world for: its id, transform, routines,
 * delayed calls and the switch between enabled and disabled. id(), describe() and setEnabled()
 * check for a missing object; transform() does not and needs an attached component.
 */
#include "platform/component.h"

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/world.h"

namespace beatpad {

SlotId Component::id() const {
    // One not attached to an object (a scene check reads fields into such)
    // is in no world and has no id.
    return object_ != nullptr ? world().idOf(*this) : SlotId{};
}

Transform& Component::transform() const {
    return object_->transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // Before creation only the flag is kept, and no handler is run from here.
    if (object_ == nullptr || !created_) {
        return;
    }
    // Enabling under an inactive or destroyed object changes only the flag, while disabling is
    // passed to the world whatever the object's state.
    if (enabled && object_->activeInHierarchy() && !object_->isDestroyed()) {
        world().enableComponent(*this);
    } else if (!enabled) {
        world().disableComponent(*this);
    }
}

RoutineRef Component::startRoutine(Routine routine) {
    return world().routines().start(*this, std::move(routine));
}

std::string Component::describe() const {
    std::string text = shortTypeName(*type().info);
    if (object_ != nullptr) {
        text += " on '" + object_->name() + "'";
    }
    return text;
}

void Component::logError(const std::exception& error) const {
    log::error(describe() + ": " + error.what());
}

void Component::scheduleCall(void (Component::*method)(), float delaySeconds) {
    world().scheduleCall(*this, method, delaySeconds);
}

}  // namespace beatpad
