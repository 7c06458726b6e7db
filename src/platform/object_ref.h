/*
 * Refers to scene objects and components by slot id rather than by pointer. Each access looks the
 * id up again in the current world, so a reference does not keep its target alive. The operators *
 * and -> go through deref(), which throws when nothing is found, while get(), isNone() and the
 * bool test report it without throwing.
 */
#pragma once

#include <string>
#include <type_traits>

#include "platform/component.h"
#include "platform/missing_reference_error.h"
#include "platform/slot_id.h"

namespace beatpad {

class SceneObject;
class Component;

SceneObject* resolveObject(SlotId id);
Component* resolveComponent(SlotId id);

// A reference to a scene object: tests as none once the object is destroyed,
// also after its slot has been reused. Using a none reference raises
// MissingReferenceError.
class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(SlotId id) : id_(id) {}
    ObjectRef(const SceneObject* object);

    SceneObject* get() const { return resolveObject(id_); }
    SceneObject& operator*() const { return deref(); }
    SceneObject* operator->() const { return &deref(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isNone() const { return get() == nullptr; }
    SlotId id() const { return id_; }
    void reset() { id_ = {}; }

    // Compares what the ids resolve to, so two references that both find nothing are equal even
    // when their ids differ.
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

  private:
    SceneObject& deref() const {
        SceneObject* o = get();
        if (o == nullptr) {
            throw MissingReferenceError("reference to a scene object that is none or destroyed");
        }
        return *o;
    }
    SlotId id_;
};

// A typed reference to a component, with the same none semantics.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(const T* component);
    // Converts from a derived type to its base. It goes through other.get(), so a reference to
    // something destroyed becomes one with the none id.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    ComponentRef(const ComponentRef<U>& other) : ComponentRef(other.get()) {}

    // The cast is unchecked; it holds because the constructors take an id only from a T.
    T* get() const { return static_cast<T*>(resolveComponent(id_)); }
    T& operator*() const { return deref(); }
    T* operator->() const { return &deref(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isNone() const { return get() == nullptr; }
    SlotId id() const { return id_; }
    void reset() { id_ = {}; }

    friend bool operator==(const ComponentRef& a, const ComponentRef& b) {
        return a.get() == b.get();
    }

  private:
    T& deref() const {
        T* c = get();
        if (c == nullptr) {
            throw MissingReferenceError("reference to a component that is none or destroyed");
        }
        return *c;
    }
    SlotId id_;
};

template <class T>
ComponentRef<T>::ComponentRef(const T* component)
    : id_(component != nullptr ? component->id() : SlotId{}) {}

}  // namespace beatpad
