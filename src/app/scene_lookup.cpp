/*
 * Turns a null lookup into an exception, so callers can use the returned reference without a check
 * of their own.
 */
#include "app/scene_lookup.h"

#include <string>

#include "platform/missing_reference_error.h"
#include "platform/world.h"
#include "transitions/transitioner.h"

namespace beatpad {

// An inactive object counts as missing too; the name goes into the message to show which lookup
// failed.
SceneObject& requireActiveObject(World& world, std::string_view name) {
    SceneObject* found = world.findActiveObject(name);
    if (found == nullptr) {
        throw MissingReferenceError("no active scene object named '" + std::string(name) + "'");
    }
    return *found;
}

// Asks for the instance on every call and keeps no pointer between calls.
Transitioner& requireTransitioner() {
    Transitioner* transitioner = Transitioner::Instance();
    if (transitioner == nullptr) {
        throw MissingReferenceError("there is no Transitioner to ask");
    }
    return *transitioner;
}

}  // namespace beatpad
