/*
 * Checks how single field values pass between JSON and C++ types: accepted input is read and
 * written back, refused input must raise SceneDataError with the right pointer and message. A
 * table of type-erased functions maps a type name to its codec, so rows of plain strings can drive
 * codecs of different types through one test body. Separate tests cover pointer escaping, the
 * target value after a failed read, and symbolic links, which need a real folder.
 */
#include "platform/scene_data/field_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "support/fake_asset_store.h"
#include "support/temporary_directory.h"

namespace beatpad {

// The underlying type sets the range -128 to 127 that the out-of-range row expects. Naming just 0
// and 5 leaves values without a name, such as -7, to test with.
enum class Loudness : std::int8_t { Quiet = 0, Loud = 5 };

// Stands outside the unnamed namespace below, because C++ allows an explicit specialisation only
// in a namespace that encloses the primary template.
template <>
struct EnumNames<Loudness> {
    static constexpr EnumName<Loudness> values[] = {{"Quiet", Loudness::Quiet},
                                                    {"Loud", Loudness::Loud}};
};

namespace {

using nlohmann::json;

// Reads a value of the named field type and writes it back.
using RoundTrip = std::function<json(const json&, SceneReadContext&)>;

// Hides V behind a common signature. If the read throws, the write is not reached and the
// exception goes on to the caller.
template <class V>
RoundTrip roundTrip() {
    return [](const json& input, SceneReadContext& context) {
        V value{};
        FieldCodec<V>::read(value, input, context);
        return FieldCodec<V>::write(value);
    };
}

// The keys are the type names used in the rows. The tests look them up with at(), which throws for
// an unlisted name, so a misspelt row fails instead of being skipped. A new field type needs an
// entry here before rows can use it.
const std::map<std::string, RoundTrip>& codecs() {
    static const std::map<std::string, RoundTrip> table{
        {"integer", roundTrip<std::int32_t>()}, {"number", roundTrip<float>()},
        {"boolean", roundTrip<bool>()},         {"string", roundTrip<std::string>()},
        {"colour", roundTrip<Colour>()},        {"vector2", roundTrip<glm::vec2>()},
        {"vector3", roundTrip<glm::vec3>()},    {"curve", roundTrip<KeyframedCurve>()},
        {"key", roundTrip<KeyCode>()},          {"list", roundTrip<std::vector<float>>()},
        {"loudness", roundTrip<Loudness>()},    {"sprite", roundTrip<SpriteRef>()},
        {"clip", roundTrip<AudioClipRef>()},    {"object", roundTrip<ObjectRef>()},
    };
    return table;
}

// A row that must be accepted. Input and written are both JSON text and are compared after
// parsing, so spacing and key order play no part and 3 equals 3.0.
struct Good {
    const char* name;
    const char* type;
    const char* input;
    const char* written;
};

void PrintTo(const Good& c, std::ostream* out) {
    *out << c.type << " " << c.input;
}

class FieldCodecReads : public ::testing::TestWithParam<Good> {};

TEST_P(FieldCodecReads, AndWritesBackTheValue) {
    testing::FakeAssetStore assets({"sprites/pad.png"}, {"audio/kick.wav"});
    SceneReadContext context(assets);
    const Good& c = GetParam();
    // Numbers must match as doubles, so a float has to be written as its short decimal. Merely
    // widened, the float nearest 0.3 would come back as about 0.3000000119 and the NumberFraction
    // row would fail.
    EXPECT_EQ(codecs().at(c.type)(json::parse(c.input), context), json::parse(c.written));
}

// Several notations are written back in one form. A colour without alpha gets 1. A curve key [0,
// 0] gets tangents of 0, and [1, 2, 0.5, -0.5] means time 1, value 2, in 0.5, out -0.5. A name is
// preferred to a number: key 116 becomes "t" and loudness 5 becomes "Loud", while 150 and -7 have
// no name and stay numbers.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldCodecReads,
    ::testing::Values(
        Good{"IntegerMinimum", "integer", "-2147483648", "-2147483648"},
        Good{"IntegerMaximum", "integer", "2147483647", "2147483647"},
        Good{"NumberWhole", "number", "3", "3.0"}, Good{"NumberFraction", "number", "0.3", "0.3"},
        Good{"Boolean", "boolean", "false", "false"},
        Good{"String", "string", "\"Pad 1\"", "\"Pad 1\""},
        Good{"ColourObjectWithoutAlpha", "colour", R"({"r": 1, "g": 0.5, "b": 0})",
             R"({"r":1.0,"g":0.5,"b":0.0,"a":1.0})"},
        Good{"ColourArrayWithAlpha", "colour", "[0.25, 0.5, 0.75, 0.1]",
             R"({"r":0.25,"g":0.5,"b":0.75,"a":0.1})"},
        Good{"Vector2", "vector2", "[1, -2.5]", "[1.0, -2.5]"},
        Good{"Vector3", "vector3", "[0, 0, -10]", "[0.0,0.0,-10.0]"},
        Good{"CurveKeysAsArrays", "curve", "[[0, 0], [1, 2, 0.5, -0.5]]",
             R"({"keys":[{"time":0.0,"value":0.0,"inTangent":0.0,"outTangent":0.0},
                         {"time":1.0,"value":2.0,"inTangent":0.5,"outTangent":-0.5}]})"},
        Good{"CurveKeyWithoutInTangent", "curve",
             R"({"keys":[{"time":0.5,"value":1,"outTangent":2}]})",
             R"({"keys":[{"time":0.5,"value":1.0,"inTangent":0.0,"outTangent":2.0}]})"},
        Good{"CurveEmpty", "curve", "[]", R"({"keys":[]})"},
        Good{"KeyByName", "key", "\"t\"", "\"t\""},
        Good{"KeyByCodeOfALetter", "key", "116", "\"t\""},
        Good{"KeyNamedSpace", "key", "\"space\"", "\"space\""},
        Good{"KeyCodeWithoutAName", "key", "150", "150"},
        Good{"ListOfNumbers", "list", "[1, 2.5]", "[1.0, 2.5]"},
        Good{"ListEmpty", "list", "[]", "[]"},
        Good{"LoudnessByName", "loudness", "\"Loud\"", "\"Loud\""},
        Good{"LoudnessByValueOfAName", "loudness", "5", "\"Loud\""},
        Good{"LoudnessValueWithoutAName", "loudness", "-7", "-7"},
        Good{"Sprite", "sprite", "\"sprites/pad.png\"", "\"sprites/pad.png\""},
        Good{"SpriteNone", "sprite", "null", "null"},
        Good{"Clip", "clip", "\"audio/kick.wav\"", "\"audio/kick.wav\""},
        Good{"ObjectNone", "object", "null", "null"}),
    [](const auto& info) { return std::string(info.param.name); });

// A row that must be refused. The pointer is relative to the value under test: empty means the
// value itself, /1 its second element.
struct Bad {
    const char* name;
    const char* type;
    const char* input;
    const char* pointer;
    const char* message;
};

void PrintTo(const Bad& c, std::ostream* out) {
    *out << c.type << " " << c.input;
}

class FieldCodecRejects : public ::testing::TestWithParam<Bad> {};

TEST_P(FieldCodecRejects, WithPointerAndMessage) {
    testing::FakeAssetStore assets({"sprites/pad.png"}, {"audio/kick.wav"});
    SceneReadContext context(assets);
    const Bad& c = GetParam();
    // EXPECT_THROW would not give access to the pointer and message. An exception of another type
    // is not caught here and fails the test.
    try {
        codecs().at(c.type)(json::parse(c.input), context);
        ADD_FAILURE() << c.input << " was accepted";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.pointer(), c.pointer);
        EXPECT_EQ(e.message(), c.message);
    }
    // Steps entered while reading must be undone as the exception unwinds, or the next error from
    // the same context would carry a wrong pointer.
    EXPECT_EQ(context.pointer(), "");
}

// A missing key is reported at the object that lacks it, an unknown key or wrong element at its
// own place, and decreasing curve times at the later key. 18446744073709551615 would turn into -1
// if forced into a signed 64-bit integer, and so pass a careless range check. 1e39 fits a double
// but not a float. The path sprites/../../pad.png goes down one folder and up two, so it ends
// outside assets. The last clip row names an existing sprite, which must not satisfy a clip field.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldCodecRejects,
    ::testing::Values(
        Bad{"IntegerWithAFraction", "integer", "1.5", "", "expected an integer"},
        Bad{"IntegerAsString", "integer", "\"3\"", "", "expected an integer"},
        Bad{"IntegerAboveRange", "integer", "2147483648", "",
            "integer out of range (-2147483648 to 2147483647)"},
        Bad{"IntegerBelowRange", "integer", "-2147483649", "",
            "integer out of range (-2147483648 to 2147483647)"},
        Bad{"IntegerFarAboveRange", "integer", "18446744073709551615", "",
            "integer out of range (-2147483648 to 2147483647)"},
        Bad{"NumberAsString", "number", "\"fast\"", "", "expected a number"},
        Bad{"NumberBeyondFloat", "number", "1e39", "", "number out of range"},
        Bad{"BooleanAsNumber", "boolean", "1", "", "expected true or false"},
        Bad{"StringNull", "string", "null", "", "expected a string"},
        Bad{"ColourWithoutBlue", "colour", R"({"r": 1, "g": 1})", "", "missing 'b'"},
        Bad{"ColourChannelAboveOne", "colour", R"({"r": 2, "g": 0, "b": 0})", "/r",
            "colour channel outside [0, 1]"},
        Bad{"ColourUnknownKey", "colour", R"({"r": 1, "g": 1, "b": 1, "alpha": 1})", "/alpha",
            "unknown key 'alpha'"},
        Bad{"ColourArrayChannelAboveOne", "colour", "[255, 0, 0]", "/0",
            "colour channel outside [0, 1]"},
        Bad{"ColourArrayTooShort", "colour", "[1, 1]", "",
            R"(expected a colour: {"r", "g", "b", "a"} or [r, g, b(, a)])"},
        Bad{"Vector3TooShort", "vector3", "[1, 2]", "", "expected an array of 3 numbers"},
        Bad{"Vector3StringElement", "vector3", "[1, \"2\", 3]", "/1", "expected a number"},
        Bad{"Vector2AsObject", "vector2", R"({"x": 1, "y": 2})", "",
            "expected an array of 2 numbers"},
        Bad{"CurveTimesDecrease", "curve", "[[1, 0], [0, 0]]", "/1", "key times must not decrease"},
        Bad{"CurveKeyTooShort", "curve", "{\"keys\": [[0, 0], [1]]}", "/keys/1",
            R"(expected a key: {"time", "value", ...} or [time, value(, in, out)])"},
        Bad{"CurveKeyWithoutValue", "curve", R"({"keys": [{"time": 0}]})", "/keys/0",
            "missing 'value'"},
        Bad{"CurveKeyUnknownKey", "curve", R"({"keys": [{"time": 0, "value": 1, "tangent": 0}]})",
            "/keys/0/tangent", "unknown key 'tangent'"},
        Bad{"CurveUnknownKey", "curve", R"({"frames": []})", "/frames", "unknown key 'frames'"},
        Bad{"CurveWithoutKeys", "curve", "{}", "", "missing 'keys'"},
        Bad{"KeyUnknownName", "key", "\"f13\"", "", "no key named 'f13'"},
        Bad{"KeyCodeAboveRange", "key", "256", "", "integer out of range (0 to 255)"},
        Bad{"KeyCodeBelowRange", "key", "-1", "", "integer out of range (0 to 255)"},
        Bad{"KeyBoolean", "key", "true", "", "expected a key name or code"},
        Bad{"ListStringElement", "list", "[1, \"x\"]", "/1", "expected a number"},
        Bad{"ListNotAnArray", "list", "1", "", "expected an array"},
        Bad{"LoudnessUnknownName", "loudness", "\"Silent\"", "",
            "'Silent' is not a value of this enumeration"},
        Bad{"LoudnessAboveRange", "loudness", "128", "", "integer out of range (-128 to 127)"},
        Bad{"LoudnessWithAFraction", "loudness", "0.5", "", "expected a name or an integer"},
        Bad{"SpriteMissing", "sprite", "\"sprites/none.png\"", "",
            "asset 'sprites/none.png' could not be loaded"},
        Bad{"SpritePathLeavingAssets", "sprite", "\"../sprites/pad.png\"", "",
            "asset path leaves assets/"},
        Bad{"SpritePathLeavingThroughAFolder", "sprite", "\"sprites/../../pad.png\"", "",
            "asset path leaves assets/"},
        Bad{"SpriteAbsolutePath", "sprite", "\"/etc/passwd\"", "", "asset path leaves assets/"},
        Bad{"SpriteEmptyPath", "sprite", "\"\"", "", "empty asset path"},
        Bad{"SpriteNumber", "sprite", "7", "", "expected a string"},
        Bad{"ClipThatIsASprite", "clip", "\"sprites/pad.png\"", "",
            "asset 'sprites/pad.png' could not be loaded"},
        Bad{"ObjectUnknown", "object", "\"Player\"", "", "no object named 'Player' in this scene"},
        Bad{"ObjectNumber", "object", "3", "", "expected a string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldCodec, PointerTokensAreEscaped) {
    testing::FakeAssetStore assets;
    SceneReadContext context(assets);
    // Named, so that it lasts until the end of the test; a temporary would be gone before the
    // read. JSON Pointer writes ~ as ~0 and / as ~1, so this step becomes /a~1b~0c.
    SceneReadContext::Step into(context, "a/b~c");
    std::vector<bool> flags;
    try {
        FieldCodec<std::vector<bool>>::read(flags, json::parse("[true, 0]"), context);
        ADD_FAILURE() << "accepted";
    } catch (const SceneDataError& e) {
        // The final 1 is the index of the number 0, which is not accepted as false.
        EXPECT_EQ(e.pointer(), "/a~1b~0c/1");
    }
}

TEST(FieldCodec, FailedReadLeavesTheValue) {
    testing::FakeAssetStore assets;
    SceneReadContext context(assets);
    std::vector<std::int32_t> steps{4, 5};
    // 1 and 2 are valid and just the null fails, so a codec that wrote straight into the target
    // would already have changed it.
    EXPECT_THROW(
        FieldCodec<std::vector<std::int32_t>>::read(steps, json::parse("[1, 2, null]"), context),
        SceneDataError);
    EXPECT_EQ(steps, (std::vector<std::int32_t>{4, 5}));
}

TEST(FieldCodec, SymbolicLinkOutOfTheAssetsFolderIsRejected) {
    testing::TemporaryDirectory dir;
    std::filesystem::path root = dir.path() / "codec_assets";
    std::filesystem::path outside = dir.path() / "codec_outside";
    std::filesystem::create_directories(root / "sprites");
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "pad.png") << "png";
    std::ofstream(root / "sprites" / "pad.png") << "png";
    // Both links lie inside root, but this one leads out of it and alias does not: what counts is
    // where a link ends.
    std::filesystem::create_directory_symlink(outside, root / "linked");
    std::filesystem::create_directory_symlink(root / "sprites", root / "alias");

    // The store knows the linked path as well, so its refusal cannot be put down to a missing
    // asset.
    testing::FakeAssetStore assets({"linked/pad.png", "alias/pad.png", "sprites/pad.png"});
    SceneReadContext context(assets, root);
    SpriteRef sprite;
    EXPECT_NO_THROW(FieldCodec<SpriteRef>::read(sprite, "alias/pad.png", context));
    try {
        FieldCodec<SpriteRef>::read(sprite, "linked/pad.png", context);
        ADD_FAILURE() << "a link out of the assets folder was followed";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.message(), "asset path leaves assets/");
    }
    // The path is kept as written, not resolved to sprites/pad.png, and the refused read left the
    // earlier sprite in place.
    EXPECT_EQ(sprite->path, "alias/pad.png");
}

}  // namespace
}  // namespace beatpad
