/*
 * Keeps each pose relative to the parent and works out world values on demand by walking up the
 * parent chain, with nothing cached. World setters go the other way, undoing the parent's
 * transform before storing. Each link is held twice, as parent_ and as an entry in the parent's
 * child list, and detach() and setParentKeepLocal() change both together.
 */
#include "platform/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/world.h"

namespace beatpad {
namespace {

float wrapDegrees(float d) {
    float w = std::fmod(d, 360.0f);
    if (w < 0.0f) {
        w += 360.0f;
    }
    // A tiny negative angle such as -0.000001 plus 360 rounds to exactly 360 in a float, which
    // must read as 0.
    return w >= 360.0f ? 0.0f : w;
}

}  // namespace

glm::quat quatFromEulerDegrees(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: a vector is turned about z, then x, then y.
    return qy * qx * qz;
}

glm::vec3 eulerDegreesFromQuat(glm::quat q) {
    // Inverse of qy * qx * qz: the rotation matrix is Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes by column first, so m[2][1] is column 2, row 1, which holds -sin(x). Rounding
    // can push it just past 1, where asin would give NaN.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and only their
        // combination can be recovered. z is set to 0 and y takes the whole turn: (90, 30, 10)
        // reads back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const {
    return eulerDegreesFromQuat(localRotation_);
}

void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = quatFromEulerDegrees(degrees);
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorld() const {
    return parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(glm::vec3 world) {
    localPosition_ =
        parent_ ? glm::vec3(glm::inverse(parent_->localToWorld()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(glm::quat world) {
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const {
    return eulerDegreesFromQuat(rotation());
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

const std::vector<Transform*>& Transform::children() const {
    static const std::vector<Transform*> none;
    const SceneObject& o = object();
    // Reading must not create a list, so an object without the flag gets one shared empty list.
    return o.hasChildList_ ? o.world().childListOf(*this) : none;
}

std::vector<Transform*>& Transform::ownChildren() {
    SceneObject& o = object();
    o.hasChildList_ = true;
    return o.world().childListOf(*this);
}

void Transform::reserveChildren(std::size_t count) {
    std::vector<Transform*>& children = ownChildren();
    children.reserve(children.size() + count);
}

void Transform::detach() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->ownChildren();
        // Relies on the parent's list containing this transform, as erasing end() is undefined.
        // The remaining siblings keep their order.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_ = nullptr;
        object().world().noteParentChange();
    }
}

void Transform::setParentKeepLocal(Transform* parent) {
    // Parenting to itself or to a descendant would close a loop, and every walk up the parents
    // would then never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) {
        return;
    }
    detach();
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->ownChildren().push_back(this);
        object().world().noteParentChange();
    }
}

void Transform::setParent(Transform* parent) {
    // The world pose has to be read before the parent changes, since afterwards the same local
    // values describe another place.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    setParentKeepLocal(parent);
    setPosition(worldPosition);
    setRotation(worldRotation);
    if (parent_ == nullptr) {
        localScale_ = worldScale;
        return;
    }
    glm::vec3 parentScale = parent_->lossyScale();
    for (int i = 0; i < 3; ++i) {
        // Undoes the parent's scale per axis: world scale 6 under a parent scaled 2 gives local 3.
        // A parent axis of 0 cannot be divided out, so the world value is stored as it is.
        localScale_[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
    }
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace beatpad
