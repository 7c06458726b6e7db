#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/colour.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "transitions/transition_type.h"

namespace beatpad {

class Camera;
class KeyframedCurve;
class Transform;

// Builds the block grid of one transition: sizes it from the camera, prepares
// a configured block template, clones the order template and has its orderer
// fill the grid, then hangs the grid just beyond the camera's near clip plane,
// 10 percent larger than the view.
class TransitionSetup : public Component {
  public:
    static constexpr std::int32_t TopSortingOrder = 32767;
    static constexpr float NearPlaneOffset = 0.00001f;
    // Every block is a clone of the block template's whole tree. Scene data
    // keeps that tree to MaxBlockObjects; the rows follow the camera's aspect,
    // so a grid is refused when it would hold more than MaxGridObjects,
    // far above the widest grid at a phone's aspect (61 x 109 blocks).
    static constexpr std::size_t MaxBlockObjects = 16;
    static constexpr std::size_t MaxGridObjects = 250000;

    // The object and all below it.
    static std::size_t ObjectsInTree(const SceneObject& root);

    // The grid object, carrying a TransitionOrderBase, or none after a warning
    // (also for a grid above MaxGridObjects).
    ObjectRef SetUpTransition(TransitionType transitionType, std::int32_t widthInBlocks,
                              float blockAnimationTime, const SpriteRef& blockSprite,
                              Colour blockColour, const ObjectRef& blockTemplate,
                              const ObjectRef& orderTemplate, std::int32_t skipEveryXBlockUpdates,
                              Camera& camera);

  private:
    float GetBlockSize(std::int32_t columns) const;
    std::int32_t GetRowCount(float blockSize) const;
    ObjectRef PrepareBlockTemplate(TransitionType transitionType, float animationTime,
                                   const SpriteRef& sprite, Colour colour,
                                   const ObjectRef& blockTemplate,
                                   std::int32_t skipEveryXBlockUpdates);
    ObjectRef CreateOrderer(const ObjectRef& orderTemplate);
    void MoveToOwnParent(Transform& moved);
    void AttachToCamera(Transform& grid, float gridWidth);
    glm::vec3 GetPerspectiveScale(float gridWidth) const;
    static bool CurveVaries(const KeyframedCurve& curve);

    ComponentRef<Camera> _camera;
};

}  // namespace beatpad
