#pragma once

#include <cstdint>

#include "platform/colour.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "transitions/transition_type.h"

namespace beatpad {

class Camera;
class TransitionSetup;

// Everything a grid set-up takes besides the camera, each part by name; a
// part left out has the value a new Transitioner gives it. Every member has
// an initialiser, so that a definition may name only some parts.
struct TransitionDefinition {
    TransitionType type = TransitionType::Out;
    std::int32_t widthInBlocks = 9;
    float blockAnimationTime = 1.0f;
    SpriteRef blockSprite{};
    Colour blockColour{};
    ObjectRef blockTemplate{};
    ObjectRef orderTemplate{};
    std::int32_t skipEveryXBlockUpdates = 1;
};

// setup.SetUpTransition with the definition's parts: the grid object, or none
// after a warning.
ObjectRef setUpTransition(TransitionSetup& setup, const TransitionDefinition& definition,
                          Camera& camera);

}  // namespace beatpad
