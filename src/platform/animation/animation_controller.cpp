/*
 * Plays sprite frames and transform curves as states, with each change worked out from a rest pose
 * that is saved once. A trigger or the end of a clip goes through enter(), which undoes what the
 * old state touched, resets the clock and shows the new state at time 0; onFrame() then moves the
 * clock on and applies the state again. current_ is an index into states, or -1 while nothing
 * plays, so the list must not shrink or be reordered during play.
 */
#include "platform/animation/animation_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/event_trace.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace beatpad {

// The view points at the name held in states and is valid only while that string is left
// unchanged.
std::string_view AnimationController::currentState() const {
    return current_ >= 0 ? std::string_view(states[static_cast<std::size_t>(current_)].name)
                         : std::string_view();
}

void AnimationController::onStart() {
    begin();
}

// Saves the rest pose and enters the idle state, once, from onStart() or from an earlier trigger.
void AnimationController::begin() {
    if (begun_) {
        return;
    }
    begun_ = true;
    const Transform& t = transform();
    rest_.position = t.localPosition();
    rest_.eulerAngles = t.localEulerAngles();
    rest_.scale = t.localScale();
    if (const SpriteRenderer* sprite = getComponent<SpriteRenderer>()) {
        rest_.sprite = sprite->sprite;
    }
    int idle = stateIndex(idleState);
    // Nothing plays until a trigger in this case, but the rest pose is already saved, so triggers
    // still work.
    if (idle < 0) {
        log::warning("animation controller on '" + object().name() + "': no idle state '" +
                     idleState + "'");
        return;
    }
    enter(idle);
}

// The first state of that name wins; -1 means there is none.
int AnimationController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Triggering the state that already plays starts it again from time 0. An unknown trigger or state
// name only logs a warning and leaves the current state playing.
void AnimationController::fireTrigger(std::string_view trigger) {
    EventTrace& trace = world().trace();
    if (trace.enabled()) {
        trace.emit("trigger", object().name() + " " + std::string(trigger));
    }
    // A trigger may come before onStart(). The rest pose must be saved before enter() changes the
    // transform, or the moved pose would later be taken for the rest pose.
    begin();
    auto route = triggers.stateByTrigger.find(trigger);
    if (route == triggers.stateByTrigger.end()) {
        log::warning("animation controller on '" + object().name() + "': no trigger '" +
                     std::string(trigger) + "'");
        return;
    }
    int index = stateIndex(route->second);
    if (index < 0) {
        log::warning("animation controller on '" + object().name() + "': trigger '" +
                     std::string(trigger) + "' names no state '" + route->second + "'");
        return;
    }
    enter(index);
}

void AnimationController::onFrame() {
    if (current_ < 0) {
        return;
    }
    time_ += world().deltaTime();
    const AnimationState& state = states[static_cast<std::size_t>(current_)];
    // Six frames at 12 per second last 0.5 seconds, so the first update at or past 0.5 goes to
    // idle and the time left over is dropped. An idle state that does not loop starts itself again
    // this way.
    if (!state.loop && time_ >= state.length()) {
        int idle = stateIndex(idleState);
        if (idle >= 0) {
            enter(idle);
        } else {
            leaveCurrent();
            current_ = -1;
        }
        return;
    }
    apply();
}

void AnimationController::enter(int index) {
    leaveCurrent();
    current_ = index;
    time_ = 0.0f;
    apply();
}

// Puts back only the channels this state drives, so values that other code set on the remaining
// ones survive the switch.
void AnimationController::leaveCurrent() {
    if (current_ < 0) {
        return;
    }
    const AnimationState& state = states[static_cast<std::size_t>(current_)];
    Transform& t = transform();
    const TransformCurves& curves = state.curves;
    glm::vec3 position = t.localPosition();
    if (!curves.positionX.empty()) {
        position.x = rest_.position.x;
    }
    if (!curves.positionY.empty()) {
        position.y = rest_.position.y;
    }
    t.setLocalPosition(position);
    // A rotation curve restores all three angles, unlike position and scale, which are restored
    // axis by axis.
    if (!curves.rotationZ.empty()) {
        t.setLocalEulerAngles(rest_.eulerAngles);
    }
    glm::vec3 scale = t.localScale();
    if (!curves.scaleX.empty()) {
        scale.x = rest_.scale.x;
    }
    if (!curves.scaleY.empty()) {
        scale.y = rest_.scale.y;
    }
    t.setLocalScale(scale);
    if (!state.frames.empty()) {
        if (SpriteRenderer* sprite = getComponent<SpriteRenderer>()) {
            sprite->sprite = rest_.sprite;
        }
    }
}

void AnimationController::apply() {
    const AnimationState& state = states[static_cast<std::size_t>(current_)];
    float length = state.length();
    // At time 1.2 with a length of 0.5, a looping state is sampled at 0.2 and any other is held at
    // 0.5. The length test keeps fmod from a zero divisor, which would give NaN.
    float at = state.loop && length > 0.0f ? std::fmod(time_, length) : std::min(time_, length);
    if (!state.frames.empty()) {
        if (SpriteRenderer* sprite = getComponent<SpriteRenderer>()) {
            // At 0.3 seconds and 12 frames per second this is 3.6, so frame 3. The limit below
            // holds the last frame at the very end of the clip and while curves outlast the
            // frames.
            auto frame = static_cast<std::size_t>(at * state.framesPerSecond);
            sprite->sprite = state.frames[std::min(frame, state.frames.size() - 1)];
        }
    }
    const TransformCurves& curves = state.curves;
    if (!curves.any()) {
        return;
    }
    Transform& t = transform();
    glm::vec3 position = t.localPosition();
    if (!curves.positionX.empty()) {
        // Added to the rest position rather than the current one, so offsets do not pile up from
        // frame to frame.
        position.x = rest_.position.x + curves.positionX.evaluate(at);
    }
    if (!curves.positionY.empty()) {
        position.y = rest_.position.y + curves.positionY.evaluate(at);
    }
    t.setLocalPosition(position);
    if (!curves.rotationZ.empty()) {
        t.setLocalEulerAngles(rest_.eulerAngles +
                              glm::vec3(0.0f, 0.0f, curves.rotationZ.evaluate(at)));
    }
    glm::vec3 scale = t.localScale();
    if (!curves.scaleX.empty()) {
        scale.x = rest_.scale.x * curves.scaleX.evaluate(at);
    }
    if (!curves.scaleY.empty()) {
        scale.y = rest_.scale.y * curves.scaleY.evaluate(at);
    }
    t.setLocalScale(scale);
}

}  // namespace beatpad
