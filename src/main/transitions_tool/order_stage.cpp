/*
 * Builds a self-contained world in which one order can be played without a scene file. The
 * constructor sets up the world, adds a camera and a backdrop, puts a block and an order template
 * under an inactive parent, and wires a Transitioner to them. It ends by asking for the
 * transition, so whoever holds the stage only has to run frames. The world owns every object made
 * here, and the stage keeps a plain pointer to the Transitioner beside it.
 */
#include "order_stage.h"

#include "platform/camera.h"
#include "platform/keyframed_curve.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "transitions/transition_block.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

constexpr float kFixedStep = 0.02f;
constexpr Colour kBackground{0.10f, 0.12f, 0.20f, 1.0f};
constexpr Colour kBlockColour{0.96f, 0.93f, 0.85f, 1.0f};

// The keys of the block template that the app's scenes ship: a block grows
// from nothing past its cell and back while it fades in and turns a quarter
// turn into place. At progress 1 it covers its cell.
void setBlockCurves(TransitionBlock& block) {
    // The scale passes its final size on the way, reaching 1.18 at 0.65 of the progress, and
    // settles back to exactly 1 at the end. Both axes share this one curve, so a block keeps its
    // proportions while it grows.
    const KeyframedCurve scale(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.65f, 1.18f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    block._xScaleOverTime = scale;
    block._yScaleOverTime = scale;
    block._xPositionOverTime = KeyframedCurve({{0.0f, 0.0f, 0.0f, 0.0f}});
    block._yPositionOverTime = KeyframedCurve({{0.0f, 0.0f, 0.0f, 0.0f}});
    block._rotationOverTime =
        KeyframedCurve({{0.0f, -0.25f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    // A block is fully opaque from 0.35 on, well before its scale peaks at 0.65, so the overshoot
    // is seen at full strength.
    block._alphaOverTime = KeyframedCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.35f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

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

}  // namespace

OrderStage::OrderStage(const OrderKind& kind, const OrderOptionValues& options, TransitionType type,
                       std::int32_t widthInBlocks, glm::ivec2 viewSize) {
    // The world takes these settings when it is constructed, so the step, layers and screen size
    // have to be filled in before that.
    WorldSettings worldSettings;
    worldSettings.fixedStep = kFixedStep;
    worldSettings.sortingLayers = {"Default", "Transition"};
    worldSettings.screenWidth = viewSize.x;
    worldSettings.screenHeight = viewSize.y;
    world_ = std::make_unique<World>(worldSettings);
    World& world = *world_;

    SceneObject& cameraObject = *world.createObject("Main Camera");
    cameraObject.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.backgroundColour = kBackground;
    addBackdrop(world);

    // Templates live under a hidden object: they are only ever cloned.
    SceneObject& templates = *world.createObject("Templates");
    // The parent is switched off before the block and the order are made below it, so neither
    // template is ever in an active branch of the scene.
    templates.setActive(false);
    SceneObject& block = *world.createObject("Block", &templates.transform());
    block.addComponent<SpriteRenderer>();
    setBlockCurves(block.addComponent<TransitionBlock>());
    SceneObject& orderTemplate = *world.createObject("Order", &templates.transform());
    kind.addComponent(orderTemplate, options);

    Transitioner& transitioner = world.createObject("Transitioner")->addComponent<Transitioner>();
    transitioner._transitionCamera = &camera;
    transitioner._transitionBlockPrefab = &block;
    transitioner._transitionOrderPrefab = &orderTemplate;
    transitioner._transitionBlockColor = kBlockColour;
    transitioner._widthOfTransitionInBlocks = widthInBlocks;
    transitioner_ = &transitioner;

    // The request comes last because the Transitioner needs its camera, both templates, the colour
    // and the width by then.
    if (type == TransitionType::Out) {
        transitioner.TransitionOutWithoutChangingScene();
    } else {
        transitioner.TransitionInWithoutChangingScene();
    }
}

OrderStage::~OrderStage() {
    // The world is told to quit while it is still whole; world_ is destroyed only after this body
    // has run.
    world_->quit();
}

}  // namespace beatpad
