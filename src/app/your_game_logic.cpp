/*
 * Reads four keys each frame and passes the first match to the transition controller. The
 * controller is looked up only inside a branch, so a scene without one throws only when one of the
 * keys goes down.
 */
#include "app/your_game_logic.h"

#include "app/scene_lookup.h"
#include "platform/input_state.h"
#include "platform/world.h"
#include "transitions/transitioner.h"

namespace beatpad {

void YourGameLogic::onFrame() {
    const InputState& input = world().input();
    // The order settles ties: with the default keys, T and G in one frame change the scene and
    // drop the G.
    if (input.wentDown(_transitionOutKey)) {
        requireTransitioner().TransitionToScene(levelToLoad, false);
    } else if (input.wentDown(_transitionInKey)) {
        requireTransitioner().FinishTransition();
    } else if (input.wentDown(_transitionOutNoSceneSwitchKey)) {
        requireTransitioner().TransitionOutWithoutChangingScene();
    } else if (input.wentDown(_transitionInNoSceneSwitchKey)) {
        requireTransitioner().TransitionInWithoutChangingScene();
    }
}

}  // namespace beatpad
