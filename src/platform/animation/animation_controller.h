#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_state.h"
#include "platform/component.h"
#include "platform/runtime_state.h"
#include "platform/sprite.h"

namespace beatpad {

struct AnimationControllerState {
    struct RestPose {
        glm::vec3 position{0.0f};
        glm::vec3 eulerAngles{0.0f};
        glm::vec3 scale{1.0f};
        SpriteRef sprite;
    };

    bool begun_ = false;
    int current_ = -1;
    float time_ = 0.0f;
    RestPose rest_;
};

// Plays one state at a time on its object: sprite frames on the object's
// sprite renderer and transform curves on its transform, in game time. A
// trigger switches to the state it names and starts it from the beginning; a
// state that does not loop returns to the idle state when its clip ends.
class AnimationController : public Component, private RuntimeState<AnimationControllerState> {
  public:
    std::vector<AnimationState> states;
    TriggerMap triggers;
    std::string idleState = "idle";

    void fireTrigger(std::string_view trigger);

    // Empty while no state plays.
    std::string_view currentState() const;
    // Seconds of game time since the current state began.
    float stateTime() const { return time_; }

    void onStart() override;
    void onFrame() override;

  private:
    void begin();
    int stateIndex(std::string_view name) const;
    void enter(int index);
    void leaveCurrent();
    void apply();
};

}  // namespace beatpad
