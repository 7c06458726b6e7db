/*
 * Turns the settings of one transition into a grid object attached to the camera. The view's width
 * fixes the block size, the block size fixes the number of rows, and a grid that would be too
 * large is refused before anything is cloned. A configured copy of the block template then serves
 * as the model for the blocks, and the cloned orderer's Setup fills the grid from it. The copy is
 * discarded afterwards. A refused or failed set-up returns an empty reference after a warning.
 */
#include "transitions/transition_setup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/keyframed_curve.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "transitions/transition_block.h"
#include "transitions/transition_order_base.h"

namespace beatpad {
namespace {

// The tangent rounded once to float, from the exact argument.
float tangent(float radians) {
    return static_cast<float>(std::tan(static_cast<double>(radians)));
}

}  // namespace

ObjectRef TransitionSetup::SetUpTransition(TransitionType transitionType,
                                           std::int32_t widthInBlocks, float blockAnimationTime,
                                           const SpriteRef& blockSprite, Colour blockColour,
                                           const ObjectRef& blockTemplate,
                                           const ObjectRef& orderTemplate,
                                           std::int32_t skipEveryXBlockUpdates, Camera& camera) {
    // Stored first because GetBlockSize, GetRowCount and the attaching steps read the camera from
    // the member.
    _camera = &camera;
    // An even width is raised to the next odd one, so that a single column is the middle: 10
    // becomes 11, with five columns on each side.
    const std::int32_t columns = widthInBlocks % 2 == 0 ? widthInBlocks + 1 : widthInBlocks;
    const float blockSize = GetBlockSize(columns);
    const std::int32_t rows = GetRowCount(blockSize);
    const std::size_t blockObjects = ObjectsInTree(*blockTemplate);
    // The clamp keeps a negative row count from turning into a huge unsigned one. A grid of 61 x
    // 109 blocks with 16 objects each comes to 106384, well under the limit.
    const std::size_t gridObjects = static_cast<std::size_t>(columns) *
                                    static_cast<std::size_t>(std::max(rows, 0)) * blockObjects;
    if (gridObjects > MaxGridObjects) {
        log::warning("A grid of " + std::to_string(columns) + "x" + std::to_string(rows) +
                     " blocks of " + std::to_string(blockObjects) + " objects each would hold " +
                     std::to_string(gridObjects) + " objects; a transition holds at most " +
                     std::to_string(MaxGridObjects));
        return {};
    }
    ObjectRef configuredTemplate =
        PrepareBlockTemplate(transitionType, blockAnimationTime, blockSprite, blockColour,
                             blockTemplate, skipEveryXBlockUpdates);
    ObjectRef grid = CreateOrderer(orderTemplate);
    if (!configuredTemplate || !grid) {
        // Half a set-up leaves nothing behind.
        world().destroy(configuredTemplate);
        world().destroy(grid);
        return {};
    }
    // Runs while the grid still stands where CreateOrderer put it, at the world origin, so that
    // CreateBlock can skip the pose conversion. It also has to come before the template is hidden
    // and destroyed, since the blocks are cloned from it.
    grid->getComponent<TransitionOrderBase>()->Setup(columns, rows, blockSize, transitionType,
                                                     *configuredTemplate, *_camera);
    // Destruction waits for the end of the frame; hidden now, the template is
    // never drawn in between.
    configuredTemplate->setActive(false);
    world().destroy(configuredTemplate);
    AttachToCamera(grid->transform(), blockSize * static_cast<float>(columns));
    if (world().trace().enabled()) {
        world().trace().emit("grid-built",
                             std::to_string(columns) + "x" + std::to_string(rows) +
                                 (transitionType == TransitionType::In ? " In" : " Out"));
    }
    return grid;
}

std::size_t TransitionSetup::ObjectsInTree(const SceneObject& root) {
    std::size_t count = 0;
    // An explicit stack replaces recursion, so a deep tree costs heap and not call stack. The root
    // counts too: an object without children gives 1.
    std::vector<const Transform*> open{&root.transform()};
    while (!open.empty()) {
        const Transform* next = open.back();
        open.pop_back();
        ++count;
        for (const Transform* child : next->children()) {
            open.push_back(child);
        }
    }
    return count;
}

float TransitionSetup::GetBlockSize(std::int32_t columns) const {
    const float size = _camera->orthographicSize;
    // Twice the orthographic size is the view's height, and the aspect turns that into its width.
    // Size 5, aspect 0.7 and 11 columns give 10 * 0.7 * 1.1 / 11 = 0.7.
    return (size + size) * _camera->aspect() * 1.1f / static_cast<float>(columns);
}

std::int32_t TransitionSetup::GetRowCount(float blockSize) const {
    const float size = _camera->orthographicSize;
    // Rounded up so that the rows cover the enlarged height, then made odd for a single middle
    // row. With blocks of 0.7 and size 5, 11 / 0.7 is about 15.7, which becomes 16 and then 17.
    auto rows = static_cast<std::int32_t>(std::ceil((size + size) * 1.1f / blockSize));
    if (rows % 2 == 0) {
        ++rows;
    }
    return rows;
}

ObjectRef TransitionSetup::PrepareBlockTemplate(TransitionType transitionType, float animationTime,
                                                const SpriteRef& sprite, Colour colour,
                                                const ObjectRef& blockTemplate,
                                                std::int32_t skipEveryXBlockUpdates) {
    // Working on a clone leaves the caller's template with its own settings.
    ObjectRef clone = world().clone(*blockTemplate, transform().position());
    MoveToOwnParent(clone->transform());

    auto* block = clone->getComponent<TransitionBlock>();
    if (block == nullptr) {
        world().destroy(clone);
        log::warning(
            "Transition block prefab doesn't have a TransitionBlock script please make sure it "
            "has one");
        return {};
    }
    block->_animationTime = animationTime;
    block->_transitionType = transitionType;
    block->_skipEveryXBlockUpdates = skipEveryXBlockUpdates;
    // Worked out once on the template, from which the blocks are cloned; nothing in the set-up
    // configures the blocks one by one.
    block->_useScale = CurveVaries(block->_xScaleOverTime) || CurveVaries(block->_yScaleOverTime);
    block->_usePosition =
        CurveVaries(block->_xPositionOverTime) || CurveVaries(block->_yPositionOverTime);
    block->_useRotation = CurveVaries(block->_rotationOverTime);
    block->_useAlpha = CurveVaries(block->_alphaOverTime);

    auto* renderer = clone->getComponent<SpriteRenderer>();
    if (renderer == nullptr) {
        world().destroy(clone);
        log::warning(
            "Transition block prefab doesn't have a SpriteRenderer script please make sure it "
            "has one");
        return {};
    }
    renderer->setSortingLayerName(world().sortingLayers().back());
    renderer->sortingOrder = TopSortingOrder;
    renderer->colour = colour;
    // Without a sprite the template keeps its own, whereas the colour is replaced in either case.
    if (sprite) {
        renderer->sprite = sprite;
    }
    return clone;
}

bool TransitionSetup::CurveVaries(const KeyframedCurve& curve) {
    const std::size_t keys = curve.keyCount();
    if (keys < 2) {
        return false;
    }
    // More than two keys count as varying without a look at their values, so three equal keys
    // still give true. Only a pair is compared.
    if (keys > 2) {
        return true;
    }
    return curve.key(0).value != curve.key(1).value;
}

ObjectRef TransitionSetup::CreateOrderer(const ObjectRef& orderTemplate) {
    ObjectRef clone = world().clone(*orderTemplate, glm::vec3(0.0f));
    // Asking for the base class accepts whichever concrete order the template carries.
    if (clone->getComponent<TransitionOrderBase>() == nullptr) {
        world().destroy(clone);
        log::warning(
            "The transition orderer object does not have a transition orderer script "
            "attached");
        return {};
    }
    return clone;
}

void TransitionSetup::MoveToOwnParent(Transform& moved) {
    moved.setParent(transform().parent());
}

void TransitionSetup::AttachToCamera(Transform& grid, float gridWidth) {
    Transform& cameraTransform = _camera->transform();
    grid.setParent(&cameraTransform);
    // Position and rotation are set in world terms after the parenting, so the grid's earlier pose
    // does not matter. From then on it follows the camera.
    grid.setPosition(cameraTransform.position() +
                     cameraTransform.forward() * (_camera->nearClipPlane + NearPlaneOffset));
    grid.setRotation(cameraTransform.rotation());
    grid.setLocalScale(GetPerspectiveScale(gridWidth));
}

glm::vec3 TransitionSetup::GetPerspectiveScale(float gridWidth) const {
    // GetBlockSize has already fitted the blocks to an orthographic view, so no correction is
    // needed.
    if (_camera->orthographic) {
        return glm::vec3(1.0f);
    }
    // The visible width at the grid's distance is 2 * distance * tan(half the field of view) *
    // aspect, with degrees converted to radians. At distance 0.5, 90 degrees and aspect 0.5 that
    // is 0.5; a grid 5.5 wide gets a scale of 0.5 * 1.1 / 5.5 = 0.1.
    const float scale = (_camera->nearClipPlane + NearPlaneOffset) * 2.0f *
                        tangent(_camera->fieldOfView * 0.5f * 0.017453292f) * _camera->aspect() *
                        1.1f / gridWidth;
    return {scale, scale, 1.0f};
}

}  // namespace beatpad
