/*
 * Runs screen transitions as routines that wait on one another. A scene change covers the screen,
 * loads the scene and ends there; the scene-loaded callback then starts the uncovering.
 * _canTransition is the shared lock: TransitionRoutine clears it, and only the end of
 * TransitionInRoutine sets it again. A cover therefore keeps the controller busy until an uncover
 * has finished.
 */
#include "transitions/transitioner.h"

#include <utility>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/world.h"
#include "transitions/transition_order_base.h"
#include "transitions/transition_setup.h"

namespace beatpad {
namespace {

constexpr const char* kNoTransitioner =
    "No Transitioner was found in this scene. Make sure you place one in the scene.";

Transitioner* findTransitioner() {
    World* world = World::currentOrNull();
    return world != nullptr ? world->findActiveComponent<Transitioner>() : nullptr;
}

}  // namespace

ComponentRef<Transitioner> Transitioner::_instance;

// The lookup is repeated on each call while no controller is known, and each failure logs an
// error. Callers must be ready for null.
Transitioner* Transitioner::Instance() {
    if (!_instance) {
        _instance = findTransitioner();
    }
    if (!_instance) {
        log::error(kNoTransitioner);
    }
    return _instance.get();
}

void Transitioner::onCreate() {
    if (_instance) {
        DestroyIfDuplicate();
        return;
    }
    // The search may return another active controller than this one. OnSceneLoaded tests for
    // duplicates again.
    _instance = findTransitioner();
    if (!_instance) {
        log::error(kNoTransitioner);
        return;
    }
    if (dontDestroyOnLoad) {
        world().keepAcrossSceneLoads(_instance->object());
    }
}

bool Transitioner::DestroyIfDuplicate() {
    if (_instance.get() != this) {
        // The whole object goes, not just this component, so callers return at once on true.
        world().destroy(&object());
        return true;
    }
    return false;
}

void Transitioner::onEnable() {
    // The callback captures this, so the subscription must not outlive the component; onDisable
    // ends it.
    _sceneLoadedSubscription = world().scenes().subscribe(
        [this](const SceneInfo& scene, LoadMode mode) { OnSceneLoaded(scene, mode); });
}

void Transitioner::onDisable() {
    world().scenes().unsubscribe(_sceneLoadedSubscription);
}

void Transitioner::OnSceneLoaded(const SceneInfo&, LoadMode) {
    if (DestroyIfDuplicate()) {
        return;
    }
    // A finish request made before the load must not release the wait of the new scene's
    // uncovering.
    _finishRequested = false;
    startRoutine(TransitionInRoutine());
}

void Transitioner::onApplicationQuit() {
    _instance.reset();
}

void Transitioner::TransitionToScene(std::int32_t sceneNumber, bool queueIfBusy) {
    if (_canTransition) {
        // While a transition is running, a request is dropped without a message unless queueIfBusy
        // is set.
        startRoutine(LoadSceneRoutine(sceneNumber));
    } else if (queueIfBusy) {
        startRoutine(WaitThenRun(LoadSceneRoutine(sceneNumber)));
    }
}

void Transitioner::TransitionToScene(const std::string& sceneName, bool queueIfBusy) {
    if (_canTransition) {
        startRoutine(LoadSceneRoutine(sceneName));
    } else if (queueIfBusy) {
        startRoutine(WaitThenRun(LoadSceneRoutine(sceneName)));
    }
}

void Transitioner::TransitionOutWithoutChangingScene() {
    if (_canTransition) {
        // Nothing here releases the lock, so the screen stays covered and CanTransition stays
        // false until an uncover completes.
        startRoutine(TransitionRoutine(TransitionType::Out));
    }
}

void Transitioner::TransitionInWithoutChangingScene() {
    // Removes the covering grid left by an earlier cover before a new one is built. _canTransition
    // is not consulted, since it is still false after that cover.
    DestroyCurrentOrderer();
    startRoutine(TransitionInRoutine());
}

void Transitioner::FinishTransition() {
    _finishRequested = true;
}

bool Transitioner::CanTransition() const {
    return _canTransition;
}

void Transitioner::DestroyCurrentOrderer() {
    if (!_currentOrderer || _currentOrderer->isDestroyed()) {
        return;
    }
    world().destroy(_currentOrderer);
    if (world().trace().enabled()) {
        world().trace().emit("grid-destroyed");
    }
}

ComponentRef<TransitionOrderBase> Transitioner::BuildOrderer(TransitionType transitionType) {
    if (!_transitionBlockPrefab) {
        log::warning(
            "A transition block prefab hasn't been added to the transitioner. Please add one in "
            "the inspector.");
        return {};
    }
    if (!_transitionOrderPrefab) {
        log::warning(
            "A transition block order hasn't been added to the transitioner. Please add one in "
            "the inspector.");
        return {};
    }
    auto& setup = object().getOrAddComponent<TransitionSetup>();
    // A camera that went away with its scene leaves the reference empty, and the current main
    // camera takes its place.
    if (!_transitionCamera) {
        _transitionCamera = world().mainCamera();
    }
    _currentOrderer = setup.SetUpTransition(
        transitionType, _widthOfTransitionInBlocks, _transitionBlockAnimationTime,
        _transitionBlockSprite, _transitionBlockColor, _transitionBlockPrefab,
        _transitionOrderPrefab, _skipEveryXBlockUpdates, *_transitionCamera);
    if (!_currentOrderer) {
        log::warning(
            "Unable to set up the transitioner. Make sure all the inspector values are set and "
            "that the blocks and orderer are not null or empty.");
        return {};
    }
    return _currentOrderer->getComponent<TransitionOrderBase>();
}

// The grid is held by a reference that tests as none once it is destroyed
// (by TransitionInWithoutChangingScene, or with the camera's scene); the
// routine then runs its remaining steps without touching it.
Routine Transitioner::TransitionRoutine(TransitionType transitionType) {
    _canTransition = false;
    ComponentRef<TransitionOrderBase> transitionOrderer = BuildOrderer(transitionType);
    if (!transitionOrderer) {
        log::error("Unable to set up transition properly please fix any warnings");
        // Ends only this routine. An awaiting LoadSceneRoutine still loads its scene, and an
        // awaiting TransitionInRoutine still reopens the lock and raises the event.
        co_return;
    }
    auto setPercent = [&transitionOrderer](float percent) {
        if (TransitionOrderBase* orderer = transitionOrderer.get()) {
            orderer->SetPercent(percent);
        }
    };
    co_await nextFixedStep();

    setPercent(0.0f);
    // Holds the screen covered until FinishTransition is called.
    if (transitionType == TransitionType::In && !_automaticallyTransitionIn) {
        co_await waitUntil([this] { return IsFinishRequested(); });
    }
    float timer = 0.0f;
    // The timer is tested before the division, so a transition time of 0 skips the loop. The last
    // value passed in the loop is below 1, which is why progress 1 is sent separately afterwards.
    while (timer < _transitionTime) {
        setPercent(timer / _transitionTime);
        timer += world().deltaTime();
        co_await nextFixedStep();
    }
    setPercent(1.0f);
    // Blocks started by the last step still need their own animation time before the grid may be
    // destroyed.
    co_await waitSeconds(_transitionBlockAnimationTime);
}

Routine Transitioner::LoadSceneRoutine(std::int32_t sceneNumber) {
    world().scenes().expect(sceneNumber);
    co_await startRoutine(TransitionRoutine(TransitionType::Out));
    world().scenes().load(sceneNumber);
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference to the caller's string could dangle before the load.
Routine Transitioner::LoadSceneRoutine(std::string sceneName) {
    world().scenes().expect(sceneName);
    co_await startRoutine(TransitionRoutine(TransitionType::Out));
    world().scenes().load(sceneName);
}

Routine Transitioner::WaitThenRun(Routine routine) {
    co_await waitUntil([this] { return IsReadyToTransition(); });
    co_await startRoutine(std::move(routine));
}

Routine Transitioner::TransitionInRoutine() {
    co_await startRoutine(TransitionRoutine(TransitionType::In));
    DestroyCurrentOrderer();
    // The lock opens before the event is raised, so a subscriber can ask for the next transition
    // from its handler.
    _canTransition = true;
    _onTransitionComplete.Raise();
}

}  // namespace beatpad
