#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/component_type.h"
#include "platform/frame_pool.h"
#include "platform/routine.h"
#include "platform/slot_id.h"

namespace beatpad {

class SceneObject;
class Transform;
class World;

// Behaviour attached to a scene object. Handlers are called by the engine; a
// class overrides those it needs. Settings are public fields with their
// defaults set in the constructor; scene data overrides them per instance.
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    static void* operator new(std::size_t size) { return frame_pool::allocate(size); }
    static void operator delete(void* p, std::size_t size) { frame_pool::release(p, size); }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onFixedStep() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    // Given when first asked for: most components are never named by a
    // handle, and then they take no slot in the world's table.
    SlotId id() const;
    const ComponentType& type() const { return ComponentType::numbered(typeNumber_); }
    // "Button on 'Pad'": how a message names the component.
    std::string describe() const;
    // Logs what a handler or routine of this component raised, naming it.
    void logError(const std::exception& error) const;

    bool enabled() const { return enabled_; }
    // Runs the enable or disable handler when the object is active.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledActive_; }
    bool started() const { return started_; }

    template <class T>
    T* getComponent() const;

    // Runs the routine's first step at once; later steps follow its waits.
    RoutineRef startRoutine(Routine routine);
    // Calls method on this component after delay seconds of game time, never
    // inside the call that schedules it.
    template <class C>
    void invokeLater(void (C::*method)(), float delaySeconds);

  protected:
    // A copy takes the settings and the enabled flag, never the engine state.
    Component(const Component& other) : enabled_(other.enabled_) {}

  private:
    friend class World;
    friend class RoutineScheduler;
    void scheduleCall(void (Component::*method)(), float delaySeconds);
    bool overrides(Handler handler) const {
        return (overridden_ & static_cast<std::uint8_t>(handler)) != 0;
    }
    // A start handler to run, or a step to hold back until it has run.
    bool needsStart() const {
        return overrides(Handler::Start) || overrides(Handler::Frame) ||
               overrides(Handler::FixedStep);
    }

    bool listedFor(Handler handler) const {
        return handler == Handler::Frame ? frameListed_ : fixedListed_;
    }
    void setListedFor(Handler handler, bool listed) {
        if (handler == Handler::Frame) {
            frameListed_ = listed;
        } else {
            fixedListed_ = listed;
        }
    }

    // Routines of one owner are chained by the slots of their records.
    static constexpr std::uint32_t kNoRoutine = ~std::uint32_t{0};

    // Packed: a large grid holds two components for each of its thousands of
    // blocks. The type's handler bits are kept here for the hot checks.
    SceneObject* object_ = nullptr;
    std::uint32_t firstRoutine_ = kNoRoutine;
    std::uint16_t typeNumber_ = 0;
    std::uint8_t overridden_ = 0;
    // The id itself is kept by the world, apart: few components ever have one.
    mutable bool hasId_ : 1 = false;
    bool enabled_ : 1 = true;
    bool created_ : 1 = false;
    bool enabledActive_ : 1 = false;
    bool started_ : 1 = false;
    bool startQueued_ : 1 = false;
    // On the world's list of frame or fixed-step handlers to run.
    bool frameListed_ : 1 = false;
    bool fixedListed_ : 1 = false;
};

template <class C>
void Component::invokeLater(void (C::*method)(), float delaySeconds) {
    static_assert(std::is_base_of_v<Component, C>);
    scheduleCall(static_cast<void (Component::*)()>(method), delaySeconds);
}

// A handler is overridden when T or a class between it and Component declares
// it: then naming it through T no longer gives a member of Component.
template <class T>
constexpr std::uint8_t overriddenHandlers() {
    using Base = void (Component::*)();
    auto bit = [](bool overridden, Handler handler) {
        return overridden ? static_cast<std::uint8_t>(handler) : std::uint8_t{0};
    };
    return bit(!std::is_same_v<decltype(&T::onCreate), Base>, Handler::Create) |
           bit(!std::is_same_v<decltype(&T::onEnable), Base>, Handler::Enable) |
           bit(!std::is_same_v<decltype(&T::onStart), Base>, Handler::Start) |
           bit(!std::is_same_v<decltype(&T::onFrame), Base>, Handler::Frame) |
           bit(!std::is_same_v<decltype(&T::onFixedStep), Base>, Handler::FixedStep) |
           bit(!std::is_same_v<decltype(&T::onDisable), Base>, Handler::Disable) |
           bit(!std::is_same_v<decltype(&T::onDestroy), Base>, Handler::Destroy) |
           bit(!std::is_same_v<decltype(&T::onApplicationQuit), Base>, Handler::ApplicationQuit);
}

template <class T>
const ComponentType& componentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>);
    static const ComponentType type{
        typeid(T),
        [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); },
        overriddenHandlers<T>(),
    };
    return type;
}

}  // namespace beatpad
