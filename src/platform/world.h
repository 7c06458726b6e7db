#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/event_trace.h"
#include "platform/object_ref.h"
#include "platform/routine_scheduler.h"
#include "platform/scene_manager.h"
#include "platform/scene_object.h"
#include "platform/slot_table.h"
#include "platform/time.h"
#include "platform/world_services.h"

namespace beatpad {

class Camera;
class Renderable;
class InputState;
class Screen;
class Audio;
class PreferencesStore;

// What a back end does at its points of the frame.
class FrameHooks {
  public:
    virtual ~FrameHooks() = default;
    virtual void pollInput(InputState&) {}
    virtual void render(World&) {}
};

struct WorldSettings {
    double fixedStep = 0.02;
    double maximumFrameDelta = 0.25;
    std::vector<std::string> sortingLayers{"Default"};
    std::vector<std::string> buildList;
    int screenWidth = 540;
    int screenHeight = 960;
};

// The engine: owns every scene object and component, runs their handlers in
// lifecycle order and drives one frame at a time:
//   1. poll input
//   2. start handlers of components not yet started
//   3. fixed steps from the accumulator: fixed-step handlers, then routines
//      waiting for the next fixed step
//   4. frame handlers; routines waiting for the next frame, for seconds or for
//      a condition; delayed calls that are due
//   5. render
//   6. destroy what was marked, then perform a requested scene load
class World {
  public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that references resolve against and singletons are found
    // in: the one made or named by a CurrentWorld scope last, among those
    // still alive. A world is current from its construction on, until a
    // later one is made or it is destroyed, in whatever order worlds end.
    static World& current();
    static World* currentOrNull() { return current_; }

    // --- scene objects
    ObjectRef createObject(std::string name, Transform* parent = nullptr);
    // Copies the object, its components with their settings and its children;
    // the copy stands at the given world position with identity rotation. Its
    // creation and enable handlers run inside this call.
    ObjectRef clone(const SceneObject& original, glm::vec3 position, Transform* parent = nullptr);
    // Makes room in the engine's lists for count more copies of original, so
    // that a large batch of clones, and its teardown, grows none of them step
    // by step.
    void reserveClones(const SceneObject& original, std::size_t count);
    // Marks the object and its children; they go at the end of the frame.
    void destroy(ObjectRef object);
    void keepAcrossSceneLoads(SceneObject& object);
    SceneObject* findObject(SlotId id) { return objects_.find(id); }
    Component* findComponent(SlotId id);
    // The first active object with that name, or null.
    SceneObject* findActiveObject(std::string_view name);
    template <class T>
    T* findActiveComponent();
    template <class F>
    void forEachObject(F&& visit) {
        objects_.forEach([&](SlotId, SceneObject& o) { visit(o); });
    }
    std::uint32_t objectCount() const { return objects_.liveCount(); }

    // Counted so that a teardown can tell whether its handlers moved any
    // object to another parent.
    void noteParentChange() { ++parentChanges_; }

    template <class T>
    T& addComponent(SceneObject& object);
    // Attaches a component made elsewhere (scene data); the world takes it.
    Component& attach(SceneObject& object, Component* component, const ComponentType& type);

    // --- frame loop
    void runFrame(double realDeltaSeconds);
    void setFrameHooks(FrameHooks* hooks) { hooks_ = hooks; }
    // Runs every quit handler, then saves the preferences store.
    void quit();
    bool hasQuit() const { return quit_; }

    // --- time
    const Time& time() const { return time_; }
    float deltaTime() const { return time_.deltaTime(); }
    void setTimeScale(float scale);

    // --- scenes
    SceneManager& scenes() { return scenes_; }

    // --- routines and delayed calls
    RoutineScheduler& routines() { return scheduler_; }
    void scheduleCall(Component& target, void (Component::*method)(), float delaySeconds);

    // --- cameras and drawing
    Camera* mainCamera();
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Every enabled renderable on an active object, in the order enabled.
    const std::vector<Renderable*>& renderables();
    const std::vector<std::string>& sortingLayers() const { return settings_.sortingLayers; }
    int sortingLayerIndex(std::string_view name) const;

    // --- services
    InputState& input() { return *input_; }
    Screen& screen() { return *screen_; }
    Audio& audio() { return *audio_; }
    PreferencesStore& preferences() { return *preferences_; }
    void setPreferences(PreferencesStore& store) { preferences_ = &store; }
    // What the app gives the world beyond the engine's own services.
    WorldServices& services() { return services_; }
    EventTrace& trace() { return trace_; }

    // Runs a handler, logging what it raised instead of letting it escape.
    void invokeHandler(Component& component, void (Component::*handler)());

    // Registration lists kept by the engine's own components.
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    void addRenderable(Renderable& renderable);
    void removeRenderable(Renderable& renderable);

  private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class CurrentWorld;

    struct DelayedCall {
        SlotId target;
        void (Component::*method)();
        double due;
    };

    // The list of the transform's children, made empty if it has none.
    std::vector<Transform*>& childListOf(const Transform& parent);
    // The component's id, given it now if it has none.
    SlotId idOf(const Component& c);
    void releaseId(const Component& c);
    // Calls one lifecycle handler, if the component's class has it.
    void runHandler(Component& component, Handler handler);
    void activate(SceneObject& object);
    void deactivate(SceneObject& object);
    void activateComponent(Component& component);
    void enableComponent(Component& component);
    void disableComponent(Component& component);
    void setActiveTree(SceneObject& object, bool active);
    void runPendingStarts();
    void runFixedStep();
    void runFrameHandlers();
    void runDelayedCalls();
    void destroyMarked();
    // Closes the holes in the list of renderables, keeping their order.
    void compactRenderables();
    void destroyTree(SceneObject& root);
    static void detachFromSurvivingParent(SceneObject& object);
    ObjectRef cloneTree(const SceneObject& original, Transform* parent);
    ObjectRef createNamedObject(ObjectName name, Transform* parent);
    void beginDeferredActivation() { ++deferDepth_; }
    void endDeferredActivation();
    void destroyAll(bool keepPersistent);
    // The components whose frame or fixed-step handler runs, by id. Leaving
    // is lazy: an entry stays until the list is next compacted, so one
    // disabled and enabled again in between keeps its place.
    struct StepList {
        std::vector<SlotId> ids;
        bool dirty = false;
    };
    void addToStepList(StepList& list, Component& c, Handler handler);
    void runStepList(StepList& list, Handler handler, void (Component::*method)());

    // Every world made current and not yet left, the current one last. A
    // world appears once for its construction and once for each scope.
    static std::vector<World*>& currentStack();
    static void enterCurrent(World& world);
    static void leaveCurrent(World& world);
    static inline World* current_ = nullptr;

    WorldSettings settings_;
    Time time_;
    SlotTable<SceneObject> objects_;
    std::unordered_map<const Transform*, std::vector<Transform*>> childLists_;
    // The last list looked up: a batch of clones joins one parent in turn.
    const Transform* lastParent_ = nullptr;
    std::vector<Transform*>* lastChildList_ = nullptr;
    StepList frameList_;
    StepList fixedList_;
    SlotTable<Component*> components_;
    std::unordered_map<const Component*, SlotId> componentIds_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startNow_;
    // Torn down while the start queue still named them: freed once it has run.
    std::vector<Component*> startOrphans_;
    std::vector<SlotId> destroyQueue_;
    std::vector<SceneObject*> deferred_;
    std::vector<SceneObject*> cloneScratch_;
    std::vector<std::uint32_t> destroyScratch_;
    int deferDepth_ = 0;
    std::uint64_t parentChanges_ = 0;
    RoutineScheduler scheduler_;
    std::vector<DelayedCall> delayed_;
    std::vector<DelayedCall> delayedKeep_;
    std::vector<Camera*> cameras_;
    std::vector<Renderable*> renderables_;
    // Slots of renderables that went, which the list keeps until compacted.
    std::size_t renderableHoles_ = 0;
    SceneManager scenes_;
    FrameHooks* hooks_ = nullptr;
    EventTrace trace_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<PreferencesStore> ownPreferences_;
    PreferencesStore* preferences_;
    WorldServices services_;
    bool quit_ = false;
    bool loadedBeforeFrame_ = false;
};

// Makes a world the current one for the lifetime of the scope, and restores
// the one before when it ends, for a program that runs more than one world.
class CurrentWorld {
  public:
    explicit CurrentWorld(World& world);
    ~CurrentWorld();
    CurrentWorld(const CurrentWorld&) = delete;
    CurrentWorld& operator=(const CurrentWorld&) = delete;

  private:
    World* world_;
};

template <class T>
T* World::findActiveComponent() {
    T* found = nullptr;
    objects_.forEach([&](SlotId, SceneObject& o) {
        if (found == nullptr && !o.destroyQueued_ && o.activeInHierarchy()) {
            for (Component* c : o.components_) {
                auto* t = dynamic_cast<T*>(c);
                if (t != nullptr && c->enabled()) {
                    found = t;
                    return;
                }
            }
        }
    });
    return found;
}

template <class T>
T& World::addComponent(SceneObject& object) {
    return static_cast<T&>(attach(object, new T(), componentTypeOf<T>()));
}

// Here rather than with the object: the world keeps the slot's generation.
inline SlotId SceneObject::id() const {
    return world_->objects_.idAt(index_);
}

template <class T>
T& SceneObject::addComponent() {
    return world_->addComponent<T>(*this);
}

template <class T>
T* SceneObject::getComponentInChildren() const {
    if (T* own = getComponent<T>()) {
        return own;
    }
    for (Transform* child : transform_.children()) {
        if (T* found = child->object().getComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace beatpad
