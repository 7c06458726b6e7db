/*
 * Builds a small world around one transition order, runs the transition to its end and returns the
 * drawn frames as RGB bytes. The camera, backdrop and hidden templates come first, then the
 * transitioner that refers to them, and only then the request that starts it. From there each
 * runFrame() reaches the hooks, which append a frame to the recording, and the loop uses the
 * length of that list to note the middle frame.
 */
#include "transition_recording.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/camera.h"
#include "platform/keyframed_curve.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "transitions/transition_block.h"
#include "transitions/transition_order_base.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

// Seconds. The world and the end time worked out in recordTransition() share this value, so both
// count the same steps.
constexpr float kFixedStep = 0.02f;
constexpr Colour kBackground{0.10f, 0.12f, 0.20f, 1.0f};
constexpr Colour kBlockColour{0.96f, 0.93f, 0.85f, 1.0f};

// The keys of the block template that the app's scenes ship: a block grows
// from nothing past its cell and back while it fades in and turns a quarter
// turn into place. At progress 1 it covers its cell.
void setBlockCurves(TransitionBlock& block) {
    // The scale overshoots to 1.18 at progress 0.65 and settles at 1. One curve serves both axes,
    // so the block keeps its proportions.
    const KeyframedCurve scale(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.65f, 1.18f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    block._xScaleOverTime = scale;
    block._yScaleOverTime = scale;
    // A single key of value 0 keeps the block centred on its place for the whole animation.
    block._xPositionOverTime = KeyframedCurve({{0.0f, 0.0f, 0.0f, 0.0f}});
    block._yPositionOverTime = KeyframedCurve({{0.0f, 0.0f, 0.0f, 0.0f}});
    // The values are in whole turns: -0.25 is the quarter turn, and 0 is the block in place.
    block._rotationOverTime =
        KeyframedCurve({{0.0f, -0.25f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    // The block is opaque from progress 0.35 on, well before its scale peaks.
    block._alphaOverTime = KeyframedCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.35f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// Pad centres lie 2.8 units apart and each pad is scaled to 2.2, which leaves a gap of 0.6 between
// neighbours for a sprite one unit wide.
void addBackdrop(World& world) {
    const struct {
        glm::vec2 position;
        Colour colour;
    } pads[] = {{{-1.4f, 1.4f}, {0.94f, 0.42f, 0.38f, 1.0f}},
                {{1.4f, 1.4f}, {0.25f, 0.72f, 0.68f, 1.0f}},
                {{-1.4f, -1.4f}, {0.97f, 0.78f, 0.27f, 1.0f}},
                {{1.4f, -1.4f}, {0.55f, 0.45f, 0.85f, 1.0f}}};
    for (const auto& pad : pads) {
        SceneObject& object = *world.createObject("Pad");
        object.transform().setLocalPosition({pad.position, 0.0f});
        object.transform().setLocalScale({2.2f, 2.2f, 1.0f});
        object.addComponent<SpriteRenderer>().colour = pad.colour;
    }
}

// Adds one frame to the recording for each render call. It holds only references, so the
// recording, video and renderer must outlive it.
class CapturingHooks : public FrameHooks {
  public:
    CapturingHooks(SdlVideo& video, SdlRenderer& renderer, TransitionRecording& recording)
        : video_(video), renderer_(renderer), recording_(recording) {}

    void render(World& world) override {
        renderer_.draw(world);
        // Sized before the read because SDL writes straight into this memory. A view of 4 x 2
        // pixels needs 24 bytes, in rows of 12, which is the pitch passed below.
        auto& frame = recording_.frames.emplace_back(static_cast<std::size_t>(recording_.size.x) *
                                                     recording_.size.y * 3);
        // A failed read has to throw: the frame is already in the list and would otherwise stay
        // there without valid pixels.
        if (SDL_RenderReadPixels(video_.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, frame.data(),
                                 recording_.size.x * 3) != 0) {
            throw std::runtime_error(std::string("cannot read the drawn frame: ") + SDL_GetError());
        }
    }

  private:
    SdlVideo& video_;
    SdlRenderer& renderer_;
    TransitionRecording& recording_;
};

}  // namespace

TransitionRecording recordTransition(const OrderKind& kind, const OrderOptionValues& options,
                                     const RecordingSettings& settings, SdlVideo& video,
                                     SdlRenderer& renderer) {
    TransitionRecording recording;
    // One size serves the world's screen and the frame buffers, so the drawn view and the bytes
    // read back agree.
    recording.size = video.viewSize();

    WorldSettings worldSettings;
    worldSettings.fixedStep = kFixedStep;
    worldSettings.sortingLayers = {"Default", "Transition"};
    worldSettings.screenWidth = recording.size.x;
    worldSettings.screenHeight = recording.size.y;
    World world(worldSettings);

    SceneObject& cameraObject = *world.createObject("Main Camera");
    cameraObject.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.backgroundColour = kBackground;
    addBackdrop(world);

    // Templates live under a hidden object: they are only ever cloned.
    SceneObject& templates = *world.createObject("Templates");
    templates.setActive(false);
    SceneObject& block = *world.createObject("Block", &templates.transform());
    block.addComponent<SpriteRenderer>();
    setBlockCurves(block.addComponent<TransitionBlock>());
    SceneObject& orderTemplate = *world.createObject("Order", &templates.transform());
    // Only the requested options go on the template; the values settled by the set-up are read
    // from its clone further down.
    kind.addComponent(orderTemplate, options);

    Transitioner& transitioner = world.createObject("Transitioner")->addComponent<Transitioner>();
    // These fields must be set before the request below, which builds the grid at once from the
    // templates, colour and width.
    transitioner._transitionCamera = &camera;
    transitioner._transitionBlockPrefab = &block;
    transitioner._transitionOrderPrefab = &orderTemplate;
    transitioner._transitionBlockColor = kBlockColour;
    transitioner._widthOfTransitionInBlocks = settings.widthInBlocks;

    CapturingHooks hooks(video, renderer, recording);
    world.setFrameHooks(&hooks);
    if (settings.type == TransitionType::Out) {
        transitioner.TransitionOutWithoutChangingScene();
    } else {
        transitioner.TransitionInWithoutChangingScene();
    }
    // The grid, cloned from the template, holds the options as resolved.
    if (const auto* grid = world.findActiveComponent<TransitionOrderBase>()) {
        recording.resolvedOptions = describeOptions(kind, kind.valuesOf(*grid));
    }

    // The grid is built at once; its progress starts at the first fixed step
    // and its last blocks finish one animation time after progress 1.
    const double frameTime = 1.0 / settings.framesPerSecond;
    // The world is new, so times need no starting offset. With a transition of 1 second the middle
    // is 0.52; at 20 frames per second the first frame to reach it is the one at 0.55, the
    // eleventh, with index 10.
    const double midProgress = kFixedStep + transitioner._transitionTime * 0.5;
    const double end = kFixedStep + transitioner._transitionTime +
                       transitioner._transitionBlockAnimationTime + 2 * kFixedStep;
    bool midSeen = false;
    while (world.time().now() < end) {
        world.runFrame(frameTime);
        if (!midSeen && world.time().now() >= midProgress) {
            // The frame just drawn is the last in the list, hence the size minus 1.
            recording.midProgressFrame = recording.frames.size() - 1;
            midSeen = true;
        }
    }
    // Detached before quit() and before the hooks go out of scope, so nothing drawn later can add
    // a frame.
    world.setFrameHooks(nullptr);
    world.quit();
    return recording;
}

}  // namespace beatpad
