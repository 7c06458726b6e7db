#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/colour.h"
#include "platform/component.h"

namespace beatpad {

// Looks along its object's forward direction. The aspect ratio follows the
// screen unless one is set.
class Camera : public Component {
  public:
    bool isMain = true;
    bool orthographic = true;
    float orthographicSize = 5.0f;
    // The sizes scene data may give: the view's extent and what is derived
    // from it (the block grid of a screen transition) stay finite and
    // non-zero in single precision.
    static constexpr double kMinimumOrthographicSize = 0.001;
    static constexpr double kMaximumOrthographicSize = 100000.0;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Colour backgroundColour{0.19f, 0.30f, 0.47f, 1.0f};

    float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect; }
    void resetAspect() { aspect_.reset(); }

    glm::mat4 view() const;
    glm::mat4 projection() const;
    // World to normalised device coordinates: x right, y up, both in [-1, 1]
    // inside the view; w carries the depth for perspective division.
    glm::mat4 viewProjection() const { return projection() * view(); }
    // A point on the near plane under a position in the view, in pixels from
    // the top-left corner of a view of the given size, and the ray through it.
    glm::vec3 viewportToWorld(glm::vec2 pixels, glm::vec2 viewSize, float distance) const;

    void onEnable() override;
    void onDisable() override;

  private:
    std::optional<float> aspect_;
};

}  // namespace beatpad
