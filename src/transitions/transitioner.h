#pragma once

#include <cstdint>
#include <string>

#include "platform/colour.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "platform/runtime_state.h"
#include "platform/scene_manager.h"
#include "platform/sprite.h"
#include "transitions/transition_complete_event.h"
#include "transitions/transition_type.h"

namespace beatpad {

class Camera;
class ComponentRegistry;
class TransitionOrderBase;

// Subscribers and the requests in progress: each controller's own.
struct TransitionerState {
    TransitionCompleteEvent _onTransitionComplete;
    bool _canTransition = true;
    bool _finishRequested = false;
    ObjectRef _currentOrderer;
    int _sceneLoadedSubscription = 0;
};

// The one controller through which the app asks for screen transitions: cover
// the screen, load a scene and uncover it, or cover and uncover without a
// scene change. Each request runs as a routine of this component; a built
// grid is driven from progress 0 to 1 over _transitionTime in fixed steps.
class Transitioner : public Component, private RuntimeState<TransitionerState> {
  public:
    // The singleton, looked up on demand; none (after an error) when no
    // controller exists.
    static Transitioner* Instance();

    void TransitionToScene(std::int32_t sceneNumber, bool queueIfBusy = false);
    void TransitionToScene(const std::string& sceneName, bool queueIfBusy = false);
    void TransitionOutWithoutChangingScene();
    void TransitionInWithoutChangingScene();
    void FinishTransition();
    bool CanTransition() const;
    TransitionCompleteEvent& OnTransitionComplete() { return _onTransitionComplete; }
    // The grid object of the transition under way, if any, for tools that
    // show an order.
    SceneObject* currentGrid() const { return _currentOrderer.get(); }

    std::int32_t _widthOfTransitionInBlocks = 9;
    bool _automaticallyTransitionIn = true;
    bool dontDestroyOnLoad = true;
    ComponentRef<Camera> _transitionCamera;
    ObjectRef _transitionBlockPrefab;
    SpriteRef _transitionBlockSprite;
    Colour _transitionBlockColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _transitionBlockAnimationTime = 1.0f;
    ObjectRef _transitionOrderPrefab;
    float _transitionTime = 1.0f;
    std::int32_t _skipEveryXBlockUpdates = 1;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationQuit() override;

  protected:
    virtual void OnSceneLoaded(const SceneInfo& scene, LoadMode mode);

  private:
    friend void registerTransitionComponents(ComponentRegistry& registry);

    static constexpr float MinTransitionTime = 0.1f;
    static constexpr float MaxTransitionTime = 5.0f;
    static constexpr float MinWidthInBlocks = 1.0f;
    static constexpr float MaxWidthInBlocks = 60.0f;

    ComponentRef<TransitionOrderBase> BuildOrderer(TransitionType transitionType);
    bool DestroyIfDuplicate();
    bool IsFinishRequested() const { return _finishRequested; }
    bool IsReadyToTransition() const { return _canTransition; }
    void DestroyCurrentOrderer();

    Routine TransitionRoutine(TransitionType transitionType);
    Routine LoadSceneRoutine(std::int32_t sceneNumber);
    Routine LoadSceneRoutine(std::string sceneName);
    Routine WaitThenRun(Routine routine);
    Routine TransitionInRoutine();

    static ComponentRef<Transitioner> _instance;
};

}  // namespace beatpad
