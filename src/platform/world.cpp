/*
 * Owns the objects and components of one world and drives them. A frame polls input, runs pending
 * starts, catches up on fixed steps, runs frame handlers and scheduled work, renders, and only
 * then frees marked objects and performs a requested scene load. Handlers may attach, enable,
 * disable or destroy in the middle of this, so the code marks first and frees or trims its lists
 * later. Step lists, delayed calls and the destroy queue hold slot ids, which find nothing once
 * their target is freed.
 */
#include "platform/world.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/input_state.h"
#include "platform/log.h"
#include "platform/memory_preferences_store.h"
#include "platform/preferences_store.h"
#include "platform/renderable.h"
#include "platform/screen.h"

namespace beatpad {

World::World(WorldSettings settings)
    : settings_(std::move(settings)),
      scheduler_([this] { return time_.now(); }),
      scenes_(*this),
      input_(std::make_unique<InputState>()),
      screen_(std::make_unique<Screen>(trace_, settings_.screenWidth, settings_.screenHeight)),
      audio_(std::make_unique<Audio>(trace_)),
      ownPreferences_(std::make_unique<MemoryPreferencesStore>()),
      preferences_(ownPreferences_.get()) {
    time_.fixedStep = settings_.fixedStep;
    time_.maximumFrameDelta = settings_.maximumFrameDelta;
    // The layer list is never left empty, so index 0 names a layer even without settings.
    if (settings_.sortingLayers.empty()) {
        settings_.sortingLayers.push_back("Default");
    }
    scenes_.setBuildList(settings_.buildList);
    // From here on current() answers with this world, ahead of one that was current before.
    enterCurrent(*this);
}

World::~World() {
    // Teardown runs no handlers: quit() is where a program says goodbye.
    std::vector<Component*> all;
    objects_.forEach([&](SlotId, SceneObject& o) {
        all.insert(all.end(), o.components_.begin(), o.components_.end());
    });
    // Scheduled work ends for all components before the first is deleted, so whatever ending it
    // touches is still there.
    for (Component* c : all) {
        scheduler_.endAllOf(*c);
    }
    for (Component* c : all) {
        delete c;
    }
    // These were parted from their objects by destroyTree, so the walk over the objects above did
    // not find them.
    for (Component* c : startOrphans_) {
        delete c;
    }
    std::vector<World*>& stack = currentStack();
    // Removes each entry of this world, not just the newest: besides the constructor's entry, a
    // CurrentWorld may have added more.
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    current_ = stack.empty() ? nullptr : stack.back();
}

World& World::current() {
    if (current_ == nullptr) {
        throw MissingReferenceError("no world is running");
    }
    return *current_;
}

std::vector<World*>& World::currentStack() {
    // Never destroyed: a world may outlive the order of static destruction.
    static auto* stack = new std::vector<World*>;
    return *stack;
}

void World::enterCurrent(World& world) {
    currentStack().push_back(&world);
    current_ = &world;
}

void World::leaveCurrent(World& world) {
    std::vector<World*>& stack = currentStack();
    // Searched from the back, so the newest entry goes and worlds need not leave in the order they
    // came. With A, B, A on the stack, leaving A gives A, B and makes B current.
    const auto last = std::find(stack.rbegin(), stack.rend(), &world);
    if (last != stack.rend()) {
        // The base of a reverse iterator lies one past the element it names, so it is moved on by
        // one to erase that very element.
        stack.erase(std::next(last).base());
    }
    current_ = stack.empty() ? nullptr : stack.back();
}

// Makes the world current for the lifetime of this object. The world has to outlive it, since the
// destructor still refers to it.
CurrentWorld::CurrentWorld(World& world) : world_(&world) {
    World::enterCurrent(world);
}

CurrentWorld::~CurrentWorld() {
    World::leaveCurrent(*world_);
}

// Remembers the last parent asked for, so a run of changes under one parent needs a single map
// lookup. The remembered pointer must be dropped when an entry is erased, as destroyTree does, and
// it relies on map values staying in place as the map grows.
std::vector<Transform*>& World::childListOf(const Transform& parent) {
    if (&parent != lastParent_) {
        lastParent_ = &parent;
        lastChildList_ = &childLists_[&parent];
    }
    return *lastChildList_;
}

// Ids are handed out at first need, so a component that is never listed or scheduled takes no
// slot. The flag on the component saves the map lookup for those.
SlotId World::idOf(const Component& c) {
    if (c.hasId_) {
        return componentIds_.find(&c)->second;
    }
    const SlotId id = components_.emplace(const_cast<Component*>(&c));
    componentIds_.emplace(&c, id);
    c.hasId_ = true;
    return id;
}

// After this, findComponent gives null for the old id, which is how step lists and delayed calls
// notice that their target is gone.
void World::releaseId(const Component& c) {
    if (c.hasId_) {
        const auto it = componentIds_.find(&c);
        components_.release(it->second);
        componentIds_.erase(it);
        c.hasId_ = false;
    }
}

Component* World::findComponent(SlotId id) {
    Component** c = components_.find(id);
    return c != nullptr ? *c : nullptr;
}

ObjectRef World::createObject(std::string name, Transform* parent) {
    return createNamedObject(ObjectName(std::move(name)), parent);
}

ObjectRef World::createNamedObject(ObjectName name, Transform* parent) {
    SlotId id = objects_.emplace(*this, std::move(name));
    SceneObject& object = *objects_.find(id);
    object.index_ = id.index;
    object.scene_ = scenes_.active().buildIndex;
    if (parent != nullptr) {
        object.transform_.setParentKeepLocal(parent);
    }
    // While activation is deferred, the object is marked so that attach runs no handlers on it;
    // endDeferredActivation makes up for them later.
    if (deferDepth_ > 0) {
        object.deferred_ = true;
        deferred_.push_back(&object);
    }
    return ObjectRef(id);
}

// Takes ownership of the component. Its object, type and set of overridden handlers are filled in
// before activation, because onCreate may run inside this call and runHandler consults that set.
// On a deferred, inactive or doomed object no handler runs yet.
Component& World::attach(SceneObject& object, Component* component, const ComponentType& type) {
    component->object_ = &object;
    component->typeNumber_ = type.number;
    component->overridden_ = type.overridden;
    object.components_.push_back(component);
    if (!object.deferred_ && object.activeInHierarchy() && !object.destroyQueued_) {
        activateComponent(*component);
    }
    return *component;
}

void World::activateComponent(Component& c) {
    if (!c.created_) {
        // Set before the handler runs, so an activation from inside onCreate does not run it a
        // second time. A disabled component gets onCreate too; just the enabling below depends on
        // the flag.
        c.created_ = true;
        runHandler(c, Handler::Create);
        // onCreate may have destroyed its own object, which then must not be enabled any more.
        if (c.object_->destroyQueued_) {
            return;
        }
    }
    if (c.enabled_ && !c.enabledActive_) {
        enableComponent(c);
    }
}

void World::enableComponent(Component& c) {
    if (c.enabledActive_) {
        return;
    }
    // Set ahead of onEnable, so a nested call returns at the check above and a handler that
    // disables the component again finds it active.
    c.enabledActive_ = true;
    addToStepList(frameList_, c, Handler::Frame);
    addToStepList(fixedList_, c, Handler::FixedStep);
    // The queued flag keeps a component that is disabled and enabled again before its start from
    // entering the queue twice.
    if (!c.started_ && !c.startQueued_) {
        if (c.needsStart()) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        } else {
            // No start handler to run and no step to hold back until it has.
            c.started_ = true;
        }
    }
    runHandler(c, Handler::Enable);
}

void World::disableComponent(Component& c) {
    if (!c.enabledActive_) {
        return;
    }
    c.enabledActive_ = false;
    // The entry stays in the step list for now, since that list may be running. Marking it dirty
    // makes runStepList drop it later; enabling again before then finds the entry still there and
    // adds no second one.
    frameList_.dirty |= c.listedFor(Handler::Frame);
    fixedList_.dirty |= c.listedFor(Handler::FixedStep);
    runHandler(c, Handler::Disable);
}

void World::activate(SceneObject& object) {
    // Index loop: a handler may attach further components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // A handler of an earlier component may have destroyed the object; the components after it
        // then stay uncreated.
        if (object.destroyQueued_) {
            return;
        }
        activateComponent(*object.components_[i]);
    }
}

void World::deactivate(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        disableComponent(*object.components_[i]);
    }
}

void World::setActiveTree(SceneObject& object, bool active) {
    if (active) {
        activate(object);
    } else {
        deactivate(object);
    }
    // A copy, since handlers may add or move children during the walk.
    std::vector<Transform*> children = object.transform_.children();
    for (Transform* child : children) {
        SceneObject& o = child->object();
        // A child switched off by itself is inactive whatever its parent does, so its whole branch
        // is passed over. Deferred children get their handlers when the deferral ends.
        if (o.activeSelf_ && !o.deferred_) {
            setActiveTree(o, active);
        }
    }
}

ObjectRef World::cloneTree(const SceneObject& original, Transform* parent) {
    ObjectRef copyRef = createNamedObject(original.name_, parent);
    SceneObject& copy = *copyRef.get();
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    // Set before components are attached, so that attach runs no handlers on a half-built copy.
    copy.deferred_ = true;
    for (Component* c : original.components_) {
        const ComponentType& type = c->type();
        attach(copy, type.copy(*c), type);
    }
    for (Transform* child : original.transform_.children()) {
        cloneTree(child->object(), &copy.transform_);
    }
    return copyRef;
}

ObjectRef World::clone(const SceneObject& original, glm::vec3 position, Transform* parent) {
    ObjectRef ref = cloneTree(original, parent);
    SceneObject& copy = *ref.get();
    copy.transform_.setPosition(position);
    // The copy gets the identity rotation, not the original's, while the local scale copied by
    // cloneTree stays.
    copy.transform_.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Activation waits until the whole copy exists, so handlers see it complete.
    // The list is a reused member, so cloning allocates nothing for it; no
    // handler runs while it is in use.
    std::vector<SceneObject*>& tree = cloneScratch_;
    tree.assign(1, &copy);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        // The list grows as it is walked, with children behind their parents. The flags are
        // cleared for the whole tree first, because setActiveTree passes over children that are
        // still deferred.
        tree[i]->deferred_ = false;
        for (Transform* child : tree[i]->transform_.children()) {
            tree.push_back(&child->object());
        }
    }
    // Inside a deferral the copy has to wait as well, so the flags are set again and its objects
    // join the batch.
    if (deferDepth_ > 0) {
        for (SceneObject* o : tree) {
            o->deferred_ = true;
            deferred_.push_back(o);
        }
    } else if (copy.activeInHierarchy()) {
        setActiveTree(copy, true);
    }
    return ref;
}

// Makes room in advance so that creating the copies need not grow these lists. For a tree of 3
// objects with 2 components that need a start and 1 renderable, 100 copies reserve 200 more
// starts, 100 more renderables and 300 more teardown entries. Inactive parts are counted too, so
// the figures are upper limits.
void World::reserveClones(const SceneObject& original, std::size_t count) {
    std::size_t starts = 0;
    std::size_t renderables = 0;
    std::vector<const SceneObject*> tree{&original};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (const Component* c : tree[i]->components_) {
            starts += c->needsStart();
            renderables += dynamic_cast<const Renderable*>(c) != nullptr;
        }
        for (const Transform* child : tree[i]->transform_.children()) {
            tree.push_back(&child->object());
        }
    }
    startQueue_.reserve(startQueue_.size() + starts * count);
    // Holes go first, or their entries would count towards the size to reserve.
    compactRenderables();
    renderables_.reserve(renderables_.size() + renderables * count);
    // Tearing the copies down later gathers them in this list. Filled once
    // here, so that its pages are mapped before a teardown writes to them.
    const std::size_t teardown = objects_.liveCount() + tree.size() * count;
    if (destroyScratch_.capacity() < teardown) {
        destroyScratch_.resize(teardown);
        destroyScratch_.clear();
    }
}

void World::endDeferredActivation() {
    // Deferrals nest, and just the end of the outermost one activates the batch.
    if (--deferDepth_ > 0) {
        return;
    }
    // Taken out of the member, since handlers may defer activation again and fill a new batch.
    std::vector<SceneObject*> batch = std::move(deferred_);
    deferred_.clear();
    for (SceneObject* o : batch) {
        // Cleared for the whole batch before the first handler, so a component attached to a later
        // object of the batch is activated at once.
        o->deferred_ = false;
    }
    for (SceneObject* o : batch) {
        // Asked for each object at its turn: handlers of earlier ones may have destroyed or
        // deactivated it.
        if (!o->destroyQueued_ && o->activeInHierarchy()) {
            activate(*o);
        }
    }
}

// Only marks the object, which stays in place until destroyMarked runs. The queue holds its id, so
// an object freed earlier along with its parent is skipped there; a second call does nothing.
void World::destroy(ObjectRef ref) {
    SceneObject* object = ref.get();
    if (object == nullptr || object->destroyQueued_) {
        return;
    }
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object->id());
}

// The mark goes on the root, since destroyAll looks for it on roots alone; the whole tree around
// the object is therefore kept.
void World::keepAcrossSceneLoads(SceneObject& object) {
    Transform* root = &object.transform_;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    root->object().persistent_ = true;
}

SceneObject* World::findActiveObject(std::string_view name) {
    SceneObject* found = nullptr;
    objects_.forEach([&](SlotId, SceneObject& o) {
        if (found == nullptr && !o.destroyQueued_ && o.name_.str() == name &&
            o.activeInHierarchy()) {
            found = &o;
        }
    });
    return found;
}

void World::detachFromSurvivingParent(SceneObject& object) {
    Transform* parent = object.transform_.parent_;
    if (parent != nullptr && !parent->object().tearingDown_) {
        object.transform_.detach();
    }
}

void World::destroyTree(SceneObject& root) {
    // Every handler of the tree runs, children before their parents, before
    // any storage is released: no slot of the tree can be reused by an object
    // that a handler makes while the tree is still being taken apart.
    // The list names the objects by slot, theirs until the end. It is a
    // reused member, taken while in use: a teardown started inside this one
    // would get a list of its own.
    std::vector<std::uint32_t> tree = std::move(destroyScratch_);
    tree.assign(1, root.index_);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        SceneObject& o = objects_.at(tree[i]);
        o.destroyQueued_ = true;
        o.tearingDown_ = true;
        const auto& children = o.transform_.children();
        if (tree.size() + children.size() > tree.capacity()) {
            // All of a wide object's children at once, not in doublings.
            tree.reserve(std::max(tree.size() + children.size(), 2 * tree.capacity()));
        }
        for (Transform* child : children) {
            tree.push_back(child->object().index_);
        }
    }
    // Compared after the handlers have run, to tell whether one of them changed a parent link.
    const std::uint64_t parentChangesBefore = parentChanges_;
    // Parents were gathered before their children, so walking backwards reaches children first.
    // Root 5 with children 7 and 9, and 11 under 7, gives 5, 7, 9, 11 and is handled as 11, 9, 7,
    // 5.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        SceneObject& o = objects_.at(*it);
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            disableComponent(*o.components_[i]);
        }
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            // onDestroy pairs with onCreate: a component whose object was never active gets
            // neither.
            if (o.components_[i]->created_) {
                runHandler(*o.components_[i], Handler::Destroy);
            }
        }
    }
    if (parentChanges_ == parentChangesBefore) {
        // The links are as gathered: only the root has a parent outside the
        // tree, and nothing outside has a parent in it.
        detachFromSurvivingParent(root);
    } else {
        for (std::uint32_t index : tree) {
            SceneObject& o = objects_.at(index);
            detachFromSurvivingParent(o);
            // Children made or moved here by the handlers outlive the tree at
            // the scene root.
            for (Transform* child : o.transform_.children()) {
                if (!child->object().tearingDown_) {
                    child->parent_ = nullptr;
                }
            }
        }
    }
    for (std::uint32_t index : tree) {
        SceneObject& o = objects_.at(index);
        for (Component* c : o.components_) {
            scheduler_.endAllOf(*c);
            releaseId(*c);
            // The start queue still holds a plain pointer to this component, so it cannot be
            // deleted yet. A null object tells runPendingStarts to pass it over, and it is deleted
            // there once the queue is empty.
            if (c->startQueued_) {
                c->object_ = nullptr;
                startOrphans_.push_back(c);
            } else {
                delete c;
            }
        }
        // The entry is keyed by the transform's address, which a later object in the same slot
        // could have again. The remembered parent is cleared along with it.
        if (o.hasChildList_) {
            childLists_.erase(&o.transform_);
            lastParent_ = nullptr;
        }
        objects_.release(o.id());
    }
    // Emptied but not shrunk, so the next teardown can use the capacity again.
    tree.clear();
    destroyScratch_ = std::move(tree);
}

void World::destroyMarked() {
    // Handlers run by a teardown may mark further objects. Those land in the emptied queue and are
    // taken by another round, until a round marks nothing new.
    while (!destroyQueue_.empty()) {
        std::vector<SlotId> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (SlotId id : queue) {
            if (SceneObject* o = objects_.find(id)) {
                destroyTree(*o);
            }
        }
    }
}

void World::destroyAll(bool keepPersistent) {
    // Ids are gathered first, because destroying would change the storage being walked, and a
    // handler may have freed a later root by the time its turn comes.
    std::vector<SlotId> roots;
    objects_.forEach([&](SlotId id, SceneObject& o) {
        if (o.transform_.parent() == nullptr && !(keepPersistent && o.persistent_)) {
            roots.push_back(id);
        }
    });
    for (SlotId id : roots) {
        if (SceneObject* o = objects_.find(id)) {
            destroyTree(*o);
        }
    }
    destroyMarked();
}

// A handler that fails is logged and the frame goes on with the next one. Just exceptions derived
// from std::exception are caught; others travel on to the caller.
void World::invokeHandler(Component& component, void (Component::*handler)()) {
    try {
        (component.*handler)();
    } catch (const std::exception& e) {
        component.logError(e);
    }
}

void World::runHandler(Component& component, Handler handler) {
    if (!component.overrides(handler)) {
        return;
    }
    switch (handler) {
        case Handler::Create:
            return invokeHandler(component, &Component::onCreate);
        case Handler::Enable:
            return invokeHandler(component, &Component::onEnable);
        case Handler::Start:
            return invokeHandler(component, &Component::onStart);
        case Handler::Frame:
            return invokeHandler(component, &Component::onFrame);
        case Handler::FixedStep:
            return invokeHandler(component, &Component::onFixedStep);
        case Handler::Disable:
            return invokeHandler(component, &Component::onDisable);
        case Handler::Destroy:
            return invokeHandler(component, &Component::onDestroy);
        case Handler::ApplicationQuit:
            return invokeHandler(component, &Component::onApplicationQuit);
    }
}

void World::runPendingStarts() {
    while (!startQueue_.empty()) {
        // Swapped out, so a start queued by a running onStart lands in the other list and gets its
        // turn in the next round of this same call.
        startNow_.swap(startQueue_);
        for (Component* c : startNow_) {
            // Cleared even when the start is skipped below, so a component disabled in the
            // meantime can be queued again when it is next enabled.
            c->startQueued_ = false;
            if (c->object_ != nullptr && !c->started_ && c->enabledActive_) {
                c->started_ = true;
                runHandler(*c, Handler::Start);
            }
        }
        startNow_.clear();
    }
    // Deleted only now that both queues are empty and no longer point to them.
    for (Component* c : startOrphans_) {
        delete c;
    }
    startOrphans_.clear();
}

void World::addToStepList(StepList& list, Component& c, Handler handler) {
    // The flag on the component mirrors its place in the list, so it is listed at most once per
    // handler.
    if (c.overrides(handler) && !c.listedFor(handler)) {
        c.setListedFor(handler, true);
        list.ids.push_back(idOf(c));
    }
}

void World::runStepList(StepList& list, Handler handler, void (Component::*method)()) {
    // By index and to the length it had: handlers may enable more components.
    const std::size_t count = list.ids.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = findComponent(list.ids[i]);
        // A component that has not started yet is held back, so its onStart comes before its first
        // step.
        if (c != nullptr && c->enabledActive_ && c->started_) {
            invokeHandler(*c, method);
        }
    }
    if (!list.dirty) {
        return;
    }
    // Trims in place and keeps the order. With a, b, c listed and b disabled, the list becomes a,
    // c, and clearing b's flag lets it be added again at the end.
    std::size_t kept = 0;
    for (SlotId id : list.ids) {
        Component* c = findComponent(id);
        if (c == nullptr) {
            continue;
        }
        if (c->enabledActive_) {
            list.ids[kept++] = id;
        } else {
            c->setListedFor(handler, false);
        }
    }
    list.ids.resize(kept);
    list.dirty = false;
}

void World::runFixedStep() {
    // Repeated for each step, so components enabled by the step before are started before this one
    // reaches them.
    runPendingStarts();
    runStepList(fixedList_, Handler::FixedStep, &Component::onFixedStep);
    scheduler_.resumeFixedStepWaiters();
}

void World::runFrameHandlers() {
    runPendingStarts();
    runStepList(frameList_, Handler::Frame, &Component::onFrame);
}

// The target is held by id, so the call is dropped if the component is freed first. Being disabled
// does not cancel it.
void World::scheduleCall(Component& target, void (Component::*method)(), float delaySeconds) {
    delayed_.push_back({idOf(target), method, time_.now() + static_cast<double>(delaySeconds)});
}

void World::runDelayedCalls() {
    // Swapped out, so a call scheduled by one of these handlers goes to the other list and waits
    // for a later run, even with a delay of zero.
    delayedKeep_.swap(delayed_);
    for (const DelayedCall& call : delayedKeep_) {
        Component* target = findComponent(call.target);
        if (target == nullptr) {
            continue;
        }
        // Compared with scaled time, so a pause holds the call back as well.
        if (call.due <= time_.time + kTimeSlack) {
            invokeHandler(*target, call.method);
        } else {
            delayed_.push_back(call);
        }
    }
    delayedKeep_.clear();
}

void World::runFrame(double realDeltaSeconds) {
    ++time_.frameCount;
    trace_.setFrame(time_.frameCount);
    // Limits what one long stall can do. With a maximum of 0.1, a frame of 0.5 seconds counts as
    // 0.1; at time scale 0.5, game time then moves by 0.05 and unscaled time by 0.1.
    double real = std::clamp(realDeltaSeconds, 0.0, time_.maximumFrameDelta);
    // The time a scene load took between the frames is not the game's: the
    // new scene's motion starts with one step, not a jump of the load's length.
    if (loadedBeforeFrame_) {
        real = std::min(real, time_.fixedStep);
        loadedBeforeFrame_ = false;
    }
    double scaled = real * static_cast<double>(time_.timeScale);
    time_.unscaledFrameDelta = static_cast<float>(real);
    time_.frameDelta = static_cast<float>(scaled);
    time_.unscaledTime += real;
    time_.time += scaled;

    input_->beginFrame(time_.unscaledTime);
    if (hooks_ != nullptr) {
        hooks_->pollInput(*input_);
    }
    runPendingStarts();

    const double stepCap = time_.maximumFixedStepsPerFrame();
    double steps = 0.0;
    // With a step of 0.02, fixed time at 1.00 and game time at 1.05, two steps run and reach 1.04;
    // the remaining 0.01 waits for a later frame. The slack keeps rounding from delaying a step
    // that is just due. At time scale zero no step runs.
    while (time_.timeScale > 0.0f && time_.fixedTime + time_.fixedStep <= time_.time + kTimeSlack) {
        // Over the cap the backlog is given up: fixed time jumps to game time, so slow steps
        // cannot pile up from frame to frame. Written with a negation so that a cap that is not a
        // number stops the loop too.
        if (!(++steps <= stepCap)) {
            time_.fixedTime = time_.time;
            break;
        }
        time_.fixedTime += time_.fixedStep;
        time_.inFixedStep = true;
        runFixedStep();
        time_.inFixedStep = false;
    }

    runFrameHandlers();
    scheduler_.resumeFrameWaiters();
    scheduler_.resumeTimedWaiters(time_.time);
    scheduler_.resumeConditionWaiters();
    runDelayedCalls();

    if (hooks_ != nullptr) {
        hooks_->render(*this);
    }

    // Freed after handlers and drawing, so an object marked during the frame stays in place until
    // then. The scene load follows, and its result shortens the next frame's time.
    destroyMarked();
    loadedBeforeFrame_ = scenes_.performPendingLoad();
    // Whether or not anything was drawn, what went leaves no holes behind.
    compactRenderables();
}

void World::setTimeScale(float scale) {
    if (scale == time_.timeScale) {
        return;
    }
    time_.timeScale = scale;
    if (trace_.enabled()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(scale));
        trace_.emit("timescale", buffer);
    }
}

void World::quit() {
    if (quit_) {
        return;
    }
    // Set before the handlers run, so a handler that calls quit again returns at once.
    quit_ = true;
    // By id and looked up again after every handler: a handler may load a
    // scene, which frees objects at once.
    std::vector<SlotId> ids;
    objects_.forEach([&](SlotId id, SceneObject&) { ids.push_back(id); });
    for (SlotId id : ids) {
        SceneObject* o = objects_.find(id);
        for (std::size_t i = 0; o != nullptr && i < o->components_.size(); ++i) {
            if (Component* c = o->components_[i]; c->created_) {
                runHandler(*c, Handler::ApplicationQuit);
            }
            o = objects_.find(id);
        }
    }
    // Saved after the handlers, so that preferences they change on quitting are included.
    preferences_->save();
    if (trace_.enabled()) {
        trace_.emit("quit");
    }
}

Camera* World::mainCamera() {
    // When several cameras are marked as main, the one added first wins.
    for (Camera* c : cameras_) {
        if (c->isMain && !c->object().isDestroyed()) {
            return c;
        }
    }
    return nullptr;
}

// Gives the position in the settings' list, or -1 for an unknown name, which the caller has to
// check for.
int World::sortingLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < settings_.sortingLayers.size(); ++i) {
        if (settings_.sortingLayers[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void World::addCamera(Camera& camera) {
    cameras_.push_back(&camera);
}

void World::removeCamera(Camera& camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}

void World::addRenderable(Renderable& renderable) {
    // Holes fill up the list only to its own length again before they go, so
    // it never holds more than twice what is drawn.
    if (renderableHoles_ != 0 && renderableHoles_ * 2 >= renderables_.size()) {
        compactRenderables();
    }
    renderable.renderSlot_ = static_cast<std::int32_t>(renderables_.size());
    renderables_.push_back(&renderable);
}

void World::removeRenderable(Renderable& renderable) {
    if (renderable.renderSlot_ >= 0) {
        // Leaves a hole instead of erasing, so the order and the slots recorded by the others stay
        // right. The slot of -1 makes a second removal do nothing.
        renderables_[static_cast<std::size_t>(renderable.renderSlot_)] = nullptr;
        renderable.renderSlot_ = -1;
        ++renderableHoles_;
    }
}

// Gives the list without holes. Adding or removing a renderable changes it, so neither may happen
// while a caller iterates.
const std::vector<Renderable*>& World::renderables() {
    compactRenderables();
    return renderables_;
}

void World::compactRenderables() {
    if (renderableHoles_ == 0) {
        return;
    }
    std::size_t out = 0;
    for (Renderable* r : renderables_) {
        if (r != nullptr) {
            // The recorded slot must move with the entry, since removeRenderable clears by it.
            // From A, hole, B, the entry B goes from slot 2 to 1 and the list ends with two
            // entries.
            r->renderSlot_ = static_cast<std::int32_t>(out);
            renderables_[out++] = r;
        }
    }
    renderables_.resize(out);
    renderableHoles_ = 0;
}

}  // namespace beatpad
