#pragma once

#include <optional>
#include <string>

#include "transitions/transition_type.h"

namespace beatpad {

class FrameSink;
class SdlRenderer;
class SdlVideo;
class Transitioner;
class World;

struct PlaybackSettings {
    // Frames per second of a whole playback.
    int framesPerSecond = 20;
    // A single frame at this point of the transition instead (see playTransition).
    std::optional<double> at;
};

// Plays the transition that the transitioner was just asked for, drawing the
// world through the renderer into the sink: as the frames of a playback at
// the settings' rate, from the request until its last blocks have landed;
// or, with `at` = P, the single frame after 1 + round(P x (T + A) / S) fixed
// steps, each frame then taking one fixed step. S is the world's fixed step,
// T the transition time and A the block animation time, so P = 0 is the step
// of progress 0 and P = 1 the step at which the last blocks land. Every
// block moves in fixed steps only, so a frame of a playback shows the same
// pixels as the single frame of the same number of steps. Returns the order's
// options as resolved by its set-up ("NAME=VALUE ...", empty without any).
std::string playTransition(World& world, Transitioner& transitioner,
                           const PlaybackSettings& settings, SdlVideo& video, SdlRenderer& renderer,
                           FrameSink& sink);

}  // namespace beatpad
