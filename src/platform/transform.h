#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace beatpad {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent.
// x to the right, y up and z away from the viewer: a camera
// looks along its forward direction (local +z), and a positive angle about z
// turns counter-clockwise on screen.
class Transform {
  public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // The object this transform is part of.
    SceneObject& object() const;

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p) { localPosition_ = p; }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q) { localRotation_ = q; }
    // Degrees; rotation applied about z, then x, then y is the reverse of the
    // z-x-y order used to build it, as for any Euler triple.
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s) { localScale_ = s; }

    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    // Scale relative to the world, ignoring shear from rotated parents.
    glm::vec3 lossyScale() const;
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorld() const;
    glm::mat4 localMatrix() const;
    glm::vec3 transformPoint(glm::vec3 local) const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose: position, rotation and (lossy) scale.
    void setParent(Transform* parent);
    void setParentKeepLocal(Transform* parent);
    const std::vector<Transform*>& children() const;
    // Room for that many more children, for a caller about to add them.
    void reserveChildren(std::size_t count);
    bool isChildOf(const Transform& ancestor) const;

  private:
    friend class World;
    // Made only as the member of a scene object; object() relies on it.
    friend class SceneObject;
    Transform() = default;
    void detach();

    // The world keeps the lists of children, made for a first child: most
    // objects never have one.
    std::vector<Transform*>& ownChildren();

    Transform* parent_ = nullptr;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

glm::quat quatFromEulerDegrees(glm::vec3 degrees);
glm::vec3 eulerDegreesFromQuat(glm::quat q);

}  // namespace beatpad
