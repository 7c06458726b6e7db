/*
 * Unpacks a definition's named parts into the positional arguments of SetUpTransition.
 */
#include "transitions/transition_definition.h"

#include "transitions/transition_setup.h"

namespace beatpad {

ObjectRef setUpTransition(TransitionSetup& setup, const TransitionDefinition& definition,
                          Camera& camera) {
    // The order must follow that method's parameters; two int32 parts swapped by mistake would
    // still compile.
    return setup.SetUpTransition(
        definition.type, definition.widthInBlocks, definition.blockAnimationTime,
        definition.blockSprite, definition.blockColour, definition.blockTemplate,
        definition.orderTemplate, definition.skipEveryXBlockUpdates, camera);
}

}  // namespace beatpad
