/*
 * Turns slot ids into live pointers through the current world; with no world, or with the none id,
 * the answer is null.
 */
#include "platform/object_ref.h"

#include "platform/scene_object.h"
#include "platform/world.h"

namespace beatpad {

SceneObject* resolveObject(SlotId id) {
    World* world = World::currentOrNull();
    return world != nullptr && !id.isNone() ? world->findObject(id) : nullptr;
}

Component* resolveComponent(SlotId id) {
    World* world = World::currentOrNull();
    return world != nullptr && !id.isNone() ? world->findComponent(id) : nullptr;
}

// A null object gives the none id.
ObjectRef::ObjectRef(const SceneObject* object) : id_(object ? object->id() : SlotId{}) {}

}  // namespace beatpad
