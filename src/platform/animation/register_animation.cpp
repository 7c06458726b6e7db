/*
 * Makes the animation controller known to a component registry, with its states, triggers and idle
 * state as named fields.
 */
#include "platform/animation/register_animation.h"

#include "platform/animation/animation_controller.h"
#include "platform/scene_data/component_registry.h"

namespace beatpad {

void registerAnimationComponents(ComponentRegistry& registry) {
    // The clock, current state and rest pose are not fields: begin() and enter() set them during
    // play.
    registry.add<AnimationController>("AnimationController")
        .field("states", &AnimationController::states)
        .field("triggers", &AnimationController::triggers,
               {.help = "Trigger name to the state it switches to"})
        .field("idleState", &AnimationController::idleState,
               {.help = "Played at start and whenever a state that does not loop ends"});
}

}  // namespace beatpad
