/*
 * Builds the left-handed view and projection matrices from the object's transform and the camera's
 * settings, and maps view pixels back to world points. Both directions take their width from
 * aspect(), so a pixel maps back correctly only while that ratio is unchanged. Enabling the
 * component enters it among the world's cameras and disabling takes it out.
 */
#include "platform/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/screen.h"
#include "platform/world.h"

namespace beatpad {

float Camera::aspect() const {
    return aspect_ ? *aspect_ : world().screen().aspect();
}

glm::mat4 Camera::view() const {
    const Transform& t = transform();
    glm::vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projection() const {
    if (orthographic) {
        float h = orthographicSize;
        float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::viewportToWorld(glm::vec2 pixels, glm::vec2 viewSize, float distance) const {
    // Pixels run down from the top-left corner while ny runs up: in a 200 by 100 view, (50, 25)
    // gives nx -0.5 and ny 0.5. Both sides of viewSize must be non-zero.
    float nx = pixels.x / viewSize.x * 2.0f - 1.0f;
    float ny = 1.0f - pixels.y / viewSize.y * 2.0f;
    const Transform& t = transform();
    glm::vec3 eye = t.position();
    if (orthographic) {
        float h = orthographicSize;
        return eye + t.right() * (nx * h * aspect()) + t.up() * (ny * h) + t.forward() * distance;
    }
    float halfHeight = distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return eye + t.right() * (nx * halfHeight * aspect()) + t.up() * (ny * halfHeight) +
           t.forward() * distance;
}

void Camera::onEnable() {
    world().addCamera(*this);
}
void Camera::onDisable() {
    world().removeCamera(*this);
}

}  // namespace beatpad
