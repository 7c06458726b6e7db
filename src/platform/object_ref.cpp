#include "platform/object_ref.h"

#include "platform/scene_object.h"

namespace beatpad {

ObjectRef::ObjectRef(const SceneObject* object) : id_(object ? object->id() : SlotId{}) {}

}  // namespace beatpad
