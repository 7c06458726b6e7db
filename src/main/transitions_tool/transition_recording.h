#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "order_kinds.h"
#include "transitions/transition_type.h"

namespace beatpad {

class SdlRenderer;
class SdlVideo;

struct RecordingSettings {
    TransitionType type = TransitionType::Out;
    std::int32_t widthInBlocks = 9;
    int framesPerSecond = 20;
};

struct TransitionRecording {
    glm::ivec2 size{0, 0};
    // Three bytes a pixel, top row first.
    std::vector<std::vector<std::uint8_t>> frames;
    // The first frame drawn once the transition's progress had reached one half.
    std::size_t midProgressFrame = 0;
    // The order's options after its set-up, "NAME=VALUE ...".
    std::string resolvedOptions;
};

// Runs one transition of the order through the real controller, grid set-up
// and blocks, in a small scene of its own (a backdrop of four coloured pads
// under an orthographic camera), and keeps every frame the renderer draws
// until the transition has finished. The view is the video's size.
TransitionRecording recordTransition(const OrderKind& kind, const OrderOptionValues& options,
                                     const RecordingSettings& settings, SdlVideo& video,
                                     SdlRenderer& renderer);

}  // namespace beatpad
