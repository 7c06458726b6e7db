#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyframed_curve.h"
#include "platform/scene_data/field_codec.h"
#include "platform/sprite.h"

namespace beatpad {

// Changes of the object's local transform over a clip, each relative to the
// pose the object had when its animation controller started: position and
// rotation (degrees about z) are added to it, scale multiplies it. An empty
// curve leaves its channel alone.
struct TransformCurves {
    KeyframedCurve positionX;
    KeyframedCurve positionY;
    KeyframedCurve rotationZ;
    KeyframedCurve scaleX;
    KeyframedCurve scaleY;

    bool any() const;
};

// One state of an animation controller: a clip of sprite frames shown at a
// frame rate, transform curves, or both. (The empty initialisers let code
// name only some members without a missing-initialiser warning.)
struct AnimationState {
    std::string name{};
    std::vector<SpriteRef> frames{};
    float framesPerSecond = 12.0f;
    TransformCurves curves{};
    bool loop = false;

    // The longer of the frames and the curves.
    float length() const;
};

// Which state each trigger switches to.
struct TriggerMap {
    std::map<std::string, std::string, std::less<>> stateByTrigger;
};

// {"name": "left", "frames": ["sprites/a.png", ...], "fps": 12, "loop": false,
//  "curves": {"positionX": CURVE, "positionY": ..., "rotationZ": ...,
//             "scaleX": ..., "scaleY": ...}}
template <>
struct FieldCodec<AnimationState> {
    static void read(AnimationState& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const AnimationState& v);
    static std::string_view typeName() { return "animation state"; }
};

// {"Player_Left": "left", "Player_Up": "up"}
template <>
struct FieldCodec<TriggerMap> {
    static void read(TriggerMap& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const TriggerMap& v);
    static std::string_view typeName() { return "trigger map"; }
};

}  // namespace beatpad
