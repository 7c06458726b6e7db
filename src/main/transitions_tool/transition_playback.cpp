/*
 * Runs a transition that has already been requested and hands the drawn pixels to a sink, as a
 * series of frames or as one chosen frame. Each runFrame() of the world reaches the installed
 * hooks, which draw and read the view back into one reused buffer; the playing function then
 * passes that buffer on. The sink therefore has to take what it needs from a frame before the next
 * one is drawn.
 */
#include "transition_playback.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame_sink.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_video.h"
#include "platform/world.h"
#include "transitions/orders/resolved_options.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

// Draws the frames asked for into one buffer, read back from the renderer.
class CapturingHooks : public FrameHooks {
  public:
    CapturingHooks(SdlVideo& video, SdlRenderer& renderer)
        : video_(video),
          renderer_(renderer),
          size_(video.viewSize()),
          frame_(static_cast<std::size_t>(size_.x) * size_.y * 3) {}

    // Turned off while playToPoint() steps towards its target, so the skipped frames cost neither
    // a draw nor a read-back.
    void captureNextFrame(bool capture) { capture_ = capture; }
    const std::vector<std::uint8_t>& frame() const { return frame_; }

    void render(World& world) override {
        if (!capture_) {
            return;
        }
        renderer_.draw(world);
        try {
            frame_ = video_.readView();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string("cannot read the drawn frame: ") + error.what());
        }
    }

  private:
    SdlVideo& video_;
    SdlRenderer& renderer_;
    glm::ivec2 size_;
    std::vector<std::uint8_t> frame_;
    bool capture_ = true;
};

void playFrames(World& world, const Transitioner& transitioner, int framesPerSecond,
                CapturingHooks& hooks, FrameSink& sink) {
    // The grid is built at the request; its progress starts at the first
    // fixed step and its last blocks finish one animation time after
    // progress 1.
    const float step = static_cast<float>(world.time().fixedStep);
    // Times are measured from the clock on entry, so a world that has already run for a while
    // works too.
    const double start = world.time().now();
    const double frameTime = 1.0 / framesPerSecond;
    const double midProgress = start + (step + transitioner._transitionTime * 0.5);
    // The two extra steps are a margin past the last landing. With a step of 0.02, a transition of
    // 1 and a block animation of 0.5, the end lies 1.56 seconds after start.
    const double end =
        start + static_cast<double>(step + transitioner._transitionTime +
                                    transitioner._transitionBlockAnimationTime + 2 * step);
    bool midSeen = false;
    while (world.time().now() < end) {
        world.runFrame(frameTime);
        // True for one frame only, the first whose time has reached the middle.
        const bool mid = !midSeen && world.time().now() >= midProgress;
        midSeen = midSeen || mid;
        sink.addFrame(hooks.frame(), mid);
    }
}

void playToPoint(World& world, const Transitioner& transitioner, double at, CapturingHooks& hooks,
                 FrameSink& sink) {
    const double step = world.time().fixedStep;
    const double length = static_cast<double>(transitioner._transitionTime) +
                          static_cast<double>(transitioner._transitionBlockAnimationTime);
    // With at = 1, a length of 1.5 and a step of 0.02 this gives 75 + 1 = 76: 75 frames run
    // undrawn and the 76th is captured. At 0 the loop below does not run at all.
    const auto steps = static_cast<std::int64_t>(std::llround(at * length / step)) + 1;
    hooks.captureNextFrame(false);
    for (std::int64_t i = 1; i < steps; ++i) {
        world.runFrame(step);
    }
    hooks.captureNextFrame(true);
    world.runFrame(step);
    sink.addFrame(hooks.frame(), at >= 0.5);
}

}  // namespace

std::string playTransition(World& world, Transitioner& transitioner,
                           const PlaybackSettings& settings, SdlVideo& video, SdlRenderer& renderer,
                           FrameSink& sink) {
    // Taken before any frame runs, so it describes the order as it stands at the request.
    const std::string resolved = resolvedOrderOptions(world);
    CapturingHooks hooks(video, renderer);
    world.setFrameHooks(&hooks);
    if (settings.at) {
        playToPoint(world, transitioner, *settings.at, hooks, sink);
    } else {
        playFrames(world, transitioner, settings.framesPerSecond, hooks, sink);
    }
    // The hooks are local to this function, so the world must let go of them before it returns.
    world.setFrameHooks(nullptr);
    return resolved;
}

}  // namespace beatpad
