/*
 * Runs scene JSON through FieldCodec and compares the result with an expected string. The readBack
 * helper turns a successful read into the JSON written back and a SceneDataError into its text, so
 * good and bad input are checked the same way. Bad states come from a table of BadCase rows, one
 * test per row. The length test uses no JSON and works on a state built in code.
 */
#include "platform/animation/animation_state.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene_data/scene_data_error.h"
#include "support/fake_asset_store.h"

namespace beatpad {
namespace {

using nlohmann::json;

// V is any type with a FieldCodec. An error text starts with the JSON path of the bad value; the
// path of the root is empty, which is why some expected texts begin with a bare colon.
template <class V>
std::string readBack(const char* text) {
    // The MissingFrame row depends on sprites/c.png not being in this list.
    testing::FakeAssetStore assets({"sprites/a.png", "sprites/b.png"});
    SceneReadContext context(assets);
    V value{};
    try {
        FieldCodec<V>::read(value, json::parse(text), context);
    } catch (const SceneDataError& e) {
        return e.what();
    }
    return FieldCodec<V>::write(value).dump();
}

// Curve keys given as [time, value] pairs come back as objects with both tangents 0. Members come
// back in alphabetical order because nlohmann::json sorts object keys.
TEST(AnimationStateCodec, ReadsFramesCurvesAndFlagsAndWritesThemBack) {
    EXPECT_EQ(readBack<AnimationState>(R"({"name": "left", "frames": ["sprites/a.png",
              "sprites/b.png"], "fps": 8, "loop": true, "curves": {"scaleY": [[0, 1], [0.5, 2]]}})"),
              R"({"curves":{"scaleY":{"keys":[{"inTangent":0.0,"outTangent":0.0,"time":0.0,)"
              R"("value":1.0},{"inTangent":0.0,"outTangent":0.0,"time":0.5,"value":2.0}]}},)"
              R"("fps":8.0,"frames":["sprites/a.png","sprites/b.png"],"loop":true,"name":"left"})");
}

TEST(AnimationStateCodec, LengthIsTheLongerOfFramesAndCurves) {
    // Three frames at 10 per second last 3 / 10 = 0.3 s; null frames count as well.
    AnimationState s{.name = "s", .frames = {nullptr, nullptr, nullptr}, .framesPerSecond = 10.0f};
    EXPECT_FLOAT_EQ(s.length(), 0.3f);
    // The last key, at 0.75 s, now lies beyond the 0.3 s of frames and sets the length.
    s.curves.positionX = KeyframedCurve({{0.0f, 0.0f}, {0.75f, 1.0f}});
    EXPECT_FLOAT_EQ(s.length(), 0.75f);
}

struct BadCase {
    const char* name;
    const char* json;
    const char* error;
};

class BadAnimationState : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadAnimationState, NamesTheBadValue) {
    EXPECT_EQ(readBack<AnimationState>(GetParam().json), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAnimationState,
    ::testing::Values(
        BadCase{"WithoutName", R"({"frames": []})", ": a state needs a name"},
        BadCase{"UnknownKey", R"({"name": "a", "speed": 2})", "/speed: unknown key 'speed'"},
        BadCase{"FrameRateZero", R"({"name": "a", "fps": 0})",
                "/fps: the frame rate must be above 0"},
        BadCase{"MissingFrame", R"({"name": "a", "frames": ["sprites/c.png"]})",
                "/frames/0: asset 'sprites/c.png' could not be loaded"},
        BadCase{"UnknownCurve", R"({"name": "a", "curves": {"positionZ": [[0, 1]]}})",
                "/curves/positionZ: unknown curve 'positionZ' (positionX, "
                "positionY, rotationZ, scaleX, scaleY)"},
        BadCase{"CurvesAsArray", R"({"name": "a", "curves": []})", "/curves: expected an object"},
        BadCase{"NotAnObject", R"("idle")", ": expected an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerMapCodec, ReadsTriggerToStateAndRejectsOtherValues) {
    EXPECT_EQ(readBack<TriggerMap>(R"({"Player_Left": "left", "Player_Up": "up"})"),
              R"({"Player_Left":"left","Player_Up":"up"})");
    EXPECT_EQ(readBack<TriggerMap>(R"({"Player_Left": 3})"), "/Player_Left: expected a state name");
    EXPECT_EQ(readBack<TriggerMap>(R"(["left"])"),
              ": expected an object of trigger names to state names");
}

}  // namespace
}  // namespace beatpad
