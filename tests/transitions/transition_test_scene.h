#pragma once

#include "platform/camera.h"
#include "platform/keyframed_curve.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "support/captured_log.h"
#include "transitions/transition_block.h"

namespace beatpad::testing {

// A straight line from `from` at t = 0 to `to` at t = 1.
inline KeyframedCurve line(float from, float to) {
    const float slope = to - from;
    return KeyframedCurve({{0.0f, from, 0.0f, slope}, {1.0f, to, slope, 0.0f}});
}

inline KeyframedCurve constant(float value) {
    return KeyframedCurve({{0.0f, value, 0.0f, 0.0f}});
}

// Curves under which a block keeps the look it was placed with; tests then
// replace the channels they look at.
inline void setRestingCurves(TransitionBlock& block) {
    block._xScaleOverTime = constant(1.0f);
    block._yScaleOverTime = constant(1.0f);
    block._xPositionOverTime = constant(0.0f);
    block._yPositionOverTime = constant(0.0f);
    block._rotationOverTime = constant(0.0f);
    block._alphaOverTime = constant(1.0f);
}

inline Camera& addCamera(World& world, bool orthographic, float aspect) {
    Camera& camera = world.createObject("Main Camera")->addComponent<Camera>();
    camera.orthographic = orthographic;
    camera.setAspect(aspect);
    return camera;
}

}  // namespace beatpad::testing
