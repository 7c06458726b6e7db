#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/component.h"
#include "platform/component_list.h"
#include "platform/object_name.h"
#include "platform/slot_id.h"
#include "platform/transform.h"

namespace beatpad {

class World;

// A node of the scene graph: a name, an active flag, a transform (always) and
// components. Lives in the world's storage; everyone else holds an ObjectRef.
class SceneObject {
  public:
    SceneObject(World& world, ObjectName name) : world_(&world), name_(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_.str(); }
    void setName(std::string name) { name_ = ObjectName(std::move(name)); }
    SlotId id() const;
    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Shows or hides the object and its children, running the enable or
    // disable handlers of the components whose activity changes.
    void setActive(bool active);

    bool isPersistent() const { return persistent_; }
    bool isDestroyed() const { return destroyQueued_; }
    int scene() const { return scene_; }

    std::span<Component* const> components() const { return components_.view(); }

    // The first component of type T (or derived from it), or null.
    template <class T>
    T* getComponent() const {
        for (Component* c : components_) {
            // An exact match needs no search of the class hierarchy.
            if (c->type().info == &typeid(T)) {
                return static_cast<T*>(c);
            }
            if (auto* t = dynamic_cast<T*>(c)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const;
    // Attaches a new component; on an active object its creation and enable
    // handlers run inside this call.
    template <class T>
    T& addComponent();
    template <class T>
    T& getOrAddComponent() {
        T* existing = getComponent<T>();
        return existing ? *existing : addComponent<T>();
    }

  private:
    friend class World;
    friend class Transform;

    World* world_;
    // The world keeps the slot's generation; the object keeps only its index.
    std::uint32_t index_ = 0;
    ObjectName name_;
    Transform transform_;
    [[no_unique_address]] ComponentList components_;
    // Packed into the padding after the component list.
    bool activeSelf_ : 1 = true;
    bool persistent_ : 1 = false;
    bool destroyQueued_ : 1 = false;
    bool tearingDown_ : 1 = false;
    bool deferred_ : 1 = false;
    bool hasChildList_ : 1 = false;  // the world keeps one for it
    std::int16_t scene_ = -1;        // build index; a build list is never longer than this counts
};

// Every transform is the member of a scene object, so it finds its object from
// its own address rather than keeping a pointer in each of thousands.
inline SceneObject& Transform::object() const {
    static_assert(std::is_standard_layout_v<SceneObject>);
    const auto address = reinterpret_cast<std::uintptr_t>(this) - offsetof(SceneObject, transform_);
    return *reinterpret_cast<SceneObject*>(address);
}

// Inline, as the engine asks it for every object it activates or tears down.
inline bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->object().activeSelf_) {
            return false;
        }
    }
    return true;
}

// Here rather than with the component: the object it is on knows the world.
inline World& Component::world() const {
    return object_->world();
}

}  // namespace beatpad
