#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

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
// under the object's transform) in front of the ray's origin. A sprite whose
// rectangle is scaled to nothing is never hit; one flattened along its
// depth still is.
bool rayHitsSprite(const PointerRay& ray, const SpriteRenderer& sprite);

// Sprites of objects with a button (reacting or not, since a switched-off
// button still covers what is below it) or with an enabled pointer blocker
// catch the pointer.
bool catchesPointer(const SpriteRenderer& sprite);

// The sprite a press at the point lands on, through the main camera: the
// topmost sprite that catches the pointer, in drawing order (sorting layer,
// then sorting order, then hierarchy order), unless any visible sprite lies
// over it on a higher sorting layer (a screen transition, a full-screen
// overlay): that sprite is hit instead; a transparent one lets the press
// through. Null when nothing catches the pointer there or there is no main
// camera.
SpriteRenderer* pointerTarget(World& world, glm::vec2 pixels);

// The button whose sprite is the pointer target at the point, when it reacts
// to the pointer; otherwise null.
Button* buttonUnderPointer(World& world, glm::vec2 pixels);

// Where the centre of the sprite appears in the view, in pixels from its
// top-left corner; none when it is behind the main camera or outside the view.
std::optional<glm::vec2> viewPointOf(World& world, const SpriteRenderer& sprite);

// The sprite of an active object of that name with a button on it, whether
// the button reacts or not (clicking a switched-off button is a test too);
// null when there is none.
SpriteRenderer* activeClickable(World& world, std::string_view name);

}  // namespace beatpad
