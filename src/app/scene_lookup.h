#pragma once

#include <string_view>

namespace beatpad {

class SceneObject;
class Transitioner;
class World;

// What a handler needs to find before it can go on. Each raises
// MissingReferenceError when there is nothing to find, which stops the
// handler that asked at that point.

// The active scene object with that name.
SceneObject& requireActiveObject(World& world, std::string_view name);
// The transition controller; its lookup has logged why when there is none.
Transitioner& requireTransitioner();

}  // namespace beatpad
