/*
 * Describes three component types to the registry, each in one chained expression that ties a name
 * string to a member pointer. Fields may carry a range and help text; handlers tie a name to a
 * member function in the same way. The strings are independent of the C++ identifiers: renaming a
 * member forces an edit to its pointer but not to its string, while editing the string changes the
 * name the setting is registered under.
 */
#include "transitions/register_transitions.h"

#include "platform/camera.h"
#include "platform/scene_data/component_registry.h"
#include "transitions/transition_block.h"
#include "transitions/transition_setup.h"
#include "transitions/transitioner.h"

namespace beatpad {

// The braced field settings use designated initialisers, which C++ requires in declaration order:
// minimum, maximum, help, refuseOutsideRange. A setting that is left out keeps its default, so a
// new one has to be slotted in at its declared place.
void registerTransitionComponents(ComponentRegistry& registry) {
    // Four fields carry a range together with refuseOutsideRange: the width, the two times and the
    // skip count; the others have help text only. Both times use MinTransitionTime and
    // MaxTransitionTime, so changing either constant moves both ranges. The skip count starts at 1
    // because TransitionBlock::StartTransition reads exactly 1 as no skipping; 0 would count as
    // skipping there. Each heading call stands directly before the fields it titles, so a new
    // field belongs after the heading of its section.
    registry.add<Transitioner>("Transitioner")
        .field("_widthOfTransitionInBlocks", &Transitioner::_widthOfTransitionInBlocks,
               {.minimum = Transitioner::MinWidthInBlocks,
                .maximum = Transitioner::MaxWidthInBlocks,
                .help = "The number of transition blocks that will appear horizontally on the "
                        "screen. The number that appear vertically will automatically be "
                        "calculated from your screen resolution",
                .refuseOutsideRange = true})
        .field("_automaticallyTransitionIn", &Transitioner::_automaticallyTransitionIn,
               {.help = "If true this transitioner will automatically transition into the scene "
                        "when the scene is loaded. If it's false the transition will stay in "
                        "front of the screen until you call "
                        "Transitioner.Instance.FinishTransition(); and then the transition will "
                        "finish. This will let you load assets in the background and transition "
                        "in when you're ready."})
        .field("dontDestroyOnLoad", &Transitioner::dontDestroyOnLoad,
               {.help = "If true this transitioner will be a singleton that follows you into "
                        "every scene. You will only need to place one down in your first scene if "
                        "this is true. Otherwise, you'll need a transitioner in each scene you "
                        "make. Either way you will call it the same way using "
                        "Transitioner.Instance.TransitionToScene(LevelName); or "
                        "Transitioner.Instance.TransitionToScene(levelNumber);."})
        .field("_transitionCamera", &Transitioner::_transitionCamera,
               {.help = "The camera that will display the transition. If one is not specified "
                        "this will default to the main camera."})
        .heading("Transition Block Settings")
        .field("_transitionBlockPrefab", &Transitioner::_transitionBlockPrefab,
               {.help = "The transition block that will be used in this transition"})
        .field("_transitionBlockSprite", &Transitioner::_transitionBlockSprite,
               {.help = "The sprite to be used for each of the transition blocks"})
        .field("_transitionBlockColor", &Transitioner::_transitionBlockColor,
               {.help = "The color to be used for each of the transition blocks"})
        .field("_transitionBlockAnimationTime", &Transitioner::_transitionBlockAnimationTime,
               {.minimum = Transitioner::MinTransitionTime,
                .maximum = Transitioner::MaxTransitionTime,
                .help = "The time it takes for a transition block to complete its animation",
                .refuseOutsideRange = true})
        .heading("Transition Order Settings")
        .field("_transitionOrderPrefab", &Transitioner::_transitionOrderPrefab,
               {.help = "The transition order to be used when transitioning"})
        .field("_transitionTime", &Transitioner::_transitionTime,
               {.minimum = Transitioner::MinTransitionTime,
                .maximum = Transitioner::MaxTransitionTime,
                .help = "The time it takes to place all of the transition blocks down in this "
                        "transition.",
                .refuseOutsideRange = true})
        .heading("Performance")
        .field("_skipEveryXBlockUpdates", &Transitioner::_skipEveryXBlockUpdates,
               {.minimum = 1,
                .maximum = 15,
                .help = "Only change this if you're having performance issues. This will skip "
                        "every X transition block updates. (If this is at 2 every other update "
                        "will be skipped, at 3 every third update is skipped, etc...) Leave this "
                        "at one to do nothing",
                .refuseOutsideRange = true})
        .handler("TransitionOutWithoutChangingScene",
                 &Transitioner::TransitionOutWithoutChangingScene)
        .handler("TransitionInWithoutChangingScene",
                 &Transitioner::TransitionInWithoutChangingScene)
        .handler("FinishTransition", &Transitioner::FinishTransition);

    // Registered by name alone, without fields: what a grid set-up needs arrives as arguments of
    // SetUpTransition.
    registry.add<TransitionSetup>("TransitionSetup");

    // Only the six curves are registered as fields; the animation time, the transition type, the
    // skip count and the channel switches are not. The end values named in the help texts are
    // those at progress 1, where a block covers its cell: an Out run finishes there and an In run
    // starts there. Scale curves multiply the captured start scale, and position curves count in
    // units of it: start x 2 with scale 0.5 and curve value -1 gives 1.5. A rotation value of 0.25
    // adds 90 degrees.
    registry.add<TransitionBlock>("TransitionBlock")
        .field("_xScaleOverTime", &TransitionBlock::_xScaleOverTime,
               {.help = "A multiplyer for the x-scale of the game object. You want this to end at "
                        "1.0 for the transition to look good."})
        .field("_yScaleOverTime", &TransitionBlock::_yScaleOverTime,
               {.help = "A multiplyer for the y-scale of the game object. You want this to end at "
                        "1.0 for the transition to look good."})
        .field("_xPositionOverTime", &TransitionBlock::_xPositionOverTime,
               {.help = "A translation for the x-position of the game object. You want this to "
                        "end at 0.0 for the transition to look good."})
        .field("_yPositionOverTime", &TransitionBlock::_yPositionOverTime,
               {.help = "A translation for the y-position of the game object. You want this to "
                        "end at 0.0 for the transition to look good."})
        .field("_rotationOverTime", &TransitionBlock::_rotationOverTime,
               {.help = "The rotation of the game object. A full rotation happens every 1.0 (1.0 "
                        "is 360 degrees). You want this to end at any whole number (0.0, -1.0, "
                        "1.0, 25.0, etc...) to look good."})
        .field("_alphaOverTime", &TransitionBlock::_alphaOverTime,
               {.help = "The alpha of the sprite between 0.0 and 1.0 (0.0 being transparent and "
                        "1.0 being fully visible). You want this to end at 1.0 for the transition "
                        "to look good."})
        .handler("StartTransition", &TransitionBlock::StartTransition);
}

}  // namespace beatpad
