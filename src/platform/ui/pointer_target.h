#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace beatpad {

class Button;
class Camera;
class SpriteRenderer;
class World;

struct PointerRay {
    glm::vec3 origin;
    glm::vec3 direction;
};

// The ray through a point of the view (pixels from its top-left corner):
// parallel to the camera's forward direction for an orthographic camera, from
// the eye for a perspective one. Starts on the near clip plane.
PointerRay pointerRay(const Camera& camera, glm::vec2 pixels, glm::vec2 viewSize);

// Whether the ray meets the sprite's rectangle (its size around its pivot,
// under the object's transform) in front of the ray's origin.
bool rayHitsSprite(const PointerRay& ray, const SpriteRenderer& sprite);

// Which drawn sprites catch the pointer: those of objects with a button
// (reacting or not, since a switched-off button still covers what is below it)
// or with a pointer blocker, and, when there is more than one sorting layer,
// every sprite on the top layer (the screen transition's blocks, overlays).
bool catchesPointer(const SpriteRenderer& sprite, int topSortingLayer);

// The topmost sprite that catches the pointer at the point, in drawing order
// (sorting layer, then sorting order, then hierarchy order), through the main
// camera; null when there is none or no main camera.
SpriteRenderer* pointerTarget(World& world, glm::vec2 pixels);

// The button whose sprite is the pointer target at the point, when it reacts
// to the pointer; otherwise null.
Button* buttonUnderPointer(World& world, glm::vec2 pixels);

// Where the centre of the sprite appears in the view, in pixels from its
// top-left corner; none when it is behind the main camera or outside the view.
std::optional<glm::vec2> viewPointOf(World& world, const SpriteRenderer& sprite);

}  // namespace beatpad
