/*
 * Converts animation states and trigger maps to and from JSON and works out how long a state
 * lasts. One table ties each curve's JSON key to its member, and reading, writing, length() and
 * any() all go through it. The readers fill a local value and move it into the caller's object
 * only after the last check. They rely on c.fail() not returning, since the code after a failed
 * check uses the value as if it had passed.
 */
#include "platform/animation/animation_state.h"

#include <algorithm>
#include <array>

namespace beatpad {
namespace {

// The pointer to member lets one table reach the same curve in whichever TransformCurves it is
// applied to.
struct CurveChannel {
    std::string_view name;
    KeyframedCurve TransformCurves::*curve;
};

// A new curve needs a member, a row here with a larger array size, and its name in the error
// message of readCurves().
constexpr std::array<CurveChannel, 5> kChannels{{
    {"positionX", &TransformCurves::positionX},
    {"positionY", &TransformCurves::positionY},
    {"rotationZ", &TransformCurves::rotationZ},
    {"scaleX", &TransformCurves::scaleX},
    {"scaleY", &TransformCurves::scaleY},
}};

// Takes the last key as the latest, which requires keys in time order. An empty curve gives 0 and
// so never lengthens a clip.
float lastKeyTime(const KeyframedCurve& curve) {
    return curve.empty() ? 0.0f : curve.key(curve.keyCount() - 1).time;
}

void readCurves(TransformCurves& curves, const nlohmann::json& j, SceneReadContext& c) {
    if (!j.is_object()) {
        c.fail("expected an object");
    }
    for (const auto& item : j.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        // Lives until the end of this turn of the loop, so both the unknown-curve failure and the
        // reading of the value happen inside it.
        SceneReadContext::Step step(c, key);
        auto channel = std::find_if(kChannels.begin(), kChannels.end(),
                                    [&](const CurveChannel& ch) { return ch.name == key; });
        if (channel == kChannels.end()) {
            c.fail("unknown curve '" + key + "' (positionX, positionY, rotationZ, scaleX, scaleY)");
        }
        FieldCodec<KeyframedCurve>::read(curves.*(channel->curve), value, c);
    }
}

// Picks the codec from the member's type and reads the value inside a step for its key.
template <class V>
void readMember(V& v, const nlohmann::json& j, std::string_view key, SceneReadContext& c) {
    SceneReadContext::Step step(c, key);
    FieldCodec<V>::read(v, j, c);
}

}  // namespace

bool TransformCurves::any() const {
    return std::any_of(kChannels.begin(), kChannels.end(),
                       [&](const CurveChannel& ch) { return !(this->*(ch.curve)).empty(); });
}

// Six frames at 12 per second give 0.5; a curve whose last key is at 0.8 raises that to 0.8. The
// rate test avoids a division by zero, and a state with neither frames nor curves has length 0.
float AnimationState::length() const {
    float length = 0.0f;
    if (!frames.empty() && framesPerSecond > 0.0f) {
        length = static_cast<float>(frames.size()) / framesPerSecond;
    }
    for (const CurveChannel& ch : kChannels) {
        length = std::max(length, lastKeyTime(curves.*(ch.curve)));
    }
    return length;
}

// Keys that are absent keep the defaults of AnimationState, such as 12 frames per second and no
// loop; only the name is required. Unknown keys fail, so a misspelt one is not silently ignored.
void FieldCodec<AnimationState>::read(AnimationState& v, const nlohmann::json& j,
                                      SceneReadContext& c) {
    if (!j.is_object()) {
        c.fail("expected an object");
    }
    AnimationState state;
    for (const auto& [key, value] : j.items()) {
        if (key == "name") {
            readMember(state.name, value, key, c);
        } else if (key == "frames") {
            readMember(state.frames, value, key, c);
        } else if (key == "fps") {
            readMember(state.framesPerSecond, value, key, c);
            if (state.framesPerSecond <= 0.0f) {
                // The step inside readMember() ended with that call, so the key is entered again
                // for this failure.
                SceneReadContext::Step step(c, key);
                c.fail("the frame rate must be above 0");
            }
        } else if (key == "loop") {
            readMember(state.loop, value, key, c);
        } else if (key == "curves") {
            SceneReadContext::Step step(c, key);
            readCurves(state.curves, value, c);
        } else {
            SceneReadContext::Step step(c, key);
            c.fail("unknown key '" + key + "'");
        }
    }
    if (state.name.empty()) {
        c.fail("a state needs a name");
    }
    v = std::move(state);
}

nlohmann::json FieldCodec<AnimationState>::write(const AnimationState& v) {
    nlohmann::json j = {{"name", v.name},
                        {"frames", FieldCodec<std::vector<SpriteRef>>::write(v.frames)},
                        {"fps", v.framesPerSecond},
                        {"loop", v.loop}};
    nlohmann::json curves = nlohmann::json::object();
    for (const CurveChannel& ch : kChannels) {
        // Empty curves are left out and read back as empty. The "curves" object itself is written
        // even with nothing in it, which the reader accepts.
        if (!(v.curves.*(ch.curve)).empty()) {
            curves[std::string(ch.name)] = FieldCodec<KeyframedCurve>::write(v.curves.*(ch.curve));
        }
    }
    j["curves"] = std::move(curves);
    return j;
}

// Checks only that each value is a string. Whether a state of that name exists is found out in
// AnimationController::fireTrigger(), which warns if not.
void FieldCodec<TriggerMap>::read(TriggerMap& v, const nlohmann::json& j, SceneReadContext& c) {
    if (!j.is_object()) {
        c.fail("expected an object of trigger names to state names");
    }
    TriggerMap map;
    for (const auto& [trigger, state] : j.items()) {
        SceneReadContext::Step step(c, trigger);
        if (!state.is_string()) {
            c.fail("expected a state name");
        }
        map.stateByTrigger.emplace(trigger, state.get<std::string>());
    }
    v = std::move(map);
}

nlohmann::json FieldCodec<TriggerMap>::write(const TriggerMap& v) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [trigger, state] : v.stateByTrigger) {
        j[trigger] = state;
    }
    return j;
}

}  // namespace beatpad
