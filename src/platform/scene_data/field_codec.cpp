/*
 * Converts JSON values to typed fields and back, refusing input of the wrong shape, type or range
 * through the read context. Each read() checks its JSON and builds the whole result before
 * assigning it, so a failure, which leaves by exception, keeps the old value. The number, colour
 * and curve readers share a few helpers that step into the context before descending, so that an
 * error names the element at fault. Writing produces forms that read() accepts, with objects
 * written as name paths.
 */
#include "platform/scene_data/field_codec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/decimal_text.h"
#include "platform/scene_data/template_root.h"
#include "platform/scene_object.h"

namespace beatpad {
namespace field_codec_detail {

// Climbs the parents and puts each name in front, so Child under Parent gives "Parent/Child". The
// climb stops below the persistent root that holds templates, which makes a template's path begin
// with its own name. Persistence is tested as well as the name, so an ordinary scene root of that
// name still counts.
nlohmann::json objectPath(const SceneObject* object) {
    if (object == nullptr || object->isDestroyed()) {
        return nullptr;
    }
    std::string path = object->name();
    for (const Transform* t = object->transform().parent(); t != nullptr; t = t->parent()) {
        const SceneObject& ancestor = t->object();
        if (t->parent() == nullptr && ancestor.isPersistent() &&
            ancestor.name() == kTemplateRootName) {
            break;
        }
        path = ancestor.name() + "/" + path;
    }
    return path;
}

std::int64_t readInteger(const nlohmann::json& j, SceneReadContext& c, std::int64_t minimum,
                         std::int64_t maximum) {
    if (!j.is_number_integer()) {
        c.fail("expected an integer");
    }
    // A non-negative integer in parsed text is stored as unsigned and compared as such, so a value
    // above the signed 64-bit range cannot wrap to a negative one and pass. That branch leaves
    // minimum out, so callers must pass a minimum of at most 0 and a maximum of at least 0. For a
    // 32-bit field, 3000000000 exceeds 2147483647 and fails.
    bool inRange = j.is_number_unsigned()
                       ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(maximum)
                       : j.get<std::int64_t>() >= minimum && j.get<std::int64_t>() <= maximum;
    if (!inRange) {
        c.fail("integer out of range (" + std::to_string(minimum) + " to " +
               std::to_string(maximum) + ")");
    }
    return j.get<std::int64_t>();
}

}  // namespace field_codec_detail

namespace {

float readFloat(const nlohmann::json& j, SceneReadContext& c) {
    if (!j.is_number()) {
        c.fail("expected a number");
    }
    double d = j.get<double>();
    // Tested on the double, since converting one beyond float's range is undefined: 1e39 fails
    // here, while 1e-50 passes and becomes 0.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        c.fail("number out of range");
    }
    return static_cast<float>(d);
}

// The members of a fixed-size array of numbers.
template <std::size_t N>
std::array<float, N> readNumbers(const nlohmann::json& j, SceneReadContext& c) {
    if (!j.is_array() || j.size() != N) {
        c.fail("expected an array of " + std::to_string(N) + " numbers");
    }
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        SceneReadContext::Step step(c, i);
        numbers[i] = readFloat(j[i], c);
    }
    return numbers;
}

// Makes a misspelt optional key an error, where readMember() would quietly use its fallback.
void rejectUnknownKeys(const nlohmann::json& j, SceneReadContext& c,
                       std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : j.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            SceneReadContext::Step step(c, key);
            c.fail("unknown key '" + key + "'");
        }
    }
}

// No fallback means the key is required. A missing key is reported at the object and a bad value
// at the key itself, because the step is taken after the lookup.
float readMember(const nlohmann::json& j, std::string_view key, SceneReadContext& c,
                 std::optional<float> fallback) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (!fallback) {
            c.fail("missing '" + std::string(key) + "'");
        }
        return *fallback;
    }
    SceneReadContext::Step step(c, key);
    return readFloat(*it, c);
}

float readChannel(const nlohmann::json& j, std::string_view key, SceneReadContext& c,
                  std::optional<float> fallback) {
    float value = readMember(j, key, c, fallback);
    if (value < 0.0f || value > 1.0f) {
        // readMember() has left its own step by now, so the key is entered again for this error.
        SceneReadContext::Step step(c, key);
        c.fail("colour channel outside [0, 1]");
    }
    return value;
}

Keyframe readKey(const nlohmann::json& j, SceneReadContext& c) {
    if (j.is_object()) {
        rejectUnknownKeys(j, c, {"time", "value", "inTangent", "outTangent"});
        return Keyframe{readMember(j, "time", c, std::nullopt),
                        readMember(j, "value", c, std::nullopt),
                        readMember(j, "inTangent", c, 0.0f), readMember(j, "outTangent", c, 0.0f)};
    }
    // Three numbers are refused: the array form takes both tangents or neither.
    if (!j.is_array() || (j.size() != 2 && j.size() != 4)) {
        c.fail("expected a key: {\"time\", \"value\", ...} or [time, value(, in, out)]");
    }
    // Zeros stand for tangents left out: [0.5, 1] gives time 0.5, value 1 and both tangents 0.
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; i < j.size(); ++i) {
        SceneReadContext::Step step(c, i);
        numbers[i] = readFloat(j[i], c);
    }
    return Keyframe{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

void FieldCodec<std::int32_t>::read(std::int32_t& v, const nlohmann::json& j, SceneReadContext& c) {
    v = static_cast<std::int32_t>(field_codec_detail::readInteger(
        j, c, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void FieldCodec<float>::read(float& v, const nlohmann::json& j, SceneReadContext& c) {
    v = readFloat(j, c);
}

nlohmann::json FieldCodec<float>::write(const float& v) {
    // JSON numbers are held as doubles, so a float stored directly would show its widened digits:
    // 0.1f would be written as 0.10000000149011612.
    return shortestDecimal(v);
}

void FieldCodec<bool>::read(bool& v, const nlohmann::json& j, SceneReadContext& c) {
    if (!j.is_boolean()) {
        c.fail("expected true or false");
    }
    v = j.get<bool>();
}

void FieldCodec<std::string>::read(std::string& v, const nlohmann::json& j, SceneReadContext& c) {
    if (!j.is_string()) {
        c.fail("expected a string");
    }
    v = j.get<std::string>();
}

void FieldCodec<Colour>::read(Colour& v, const nlohmann::json& j, SceneReadContext& c) {
    if (j.is_object()) {
        rejectUnknownKeys(j, c, {"r", "g", "b", "a"});
        v = Colour{readChannel(j, "r", c, std::nullopt), readChannel(j, "g", c, std::nullopt),
                   readChannel(j, "b", c, std::nullopt), readChannel(j, "a", c, 1.0f)};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        c.fail("expected a colour: {\"r\", \"g\", \"b\", \"a\"} or [r, g, b(, a)]");
    }
    // Alpha starts at 1 and is replaced when there is a fourth element: [1, 0.5, 0] gives a = 1.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < j.size(); ++i) {
        SceneReadContext::Step step(c, i);
        channels[i] = readFloat(j[i], c);
        if (channels[i] < 0.0f || channels[i] > 1.0f) {
            c.fail("colour channel outside [0, 1]");
        }
    }
    v = Colour{channels[0], channels[1], channels[2], channels[3]};
}

nlohmann::json FieldCodec<Colour>::write(const Colour& v) {
    // A list made up of pairs led by strings becomes a JSON object; the vector codecs' plain lists
    // become arrays.
    return {{"r", shortestDecimal(v.r)},
            {"g", shortestDecimal(v.g)},
            {"b", shortestDecimal(v.b)},
            {"a", shortestDecimal(v.a)}};
}

void FieldCodec<glm::vec2>::read(glm::vec2& v, const nlohmann::json& j, SceneReadContext& c) {
    auto n = readNumbers<2>(j, c);
    v = glm::vec2(n[0], n[1]);
}

nlohmann::json FieldCodec<glm::vec2>::write(const glm::vec2& v) {
    return {shortestDecimal(v.x), shortestDecimal(v.y)};
}

void FieldCodec<glm::vec3>::read(glm::vec3& v, const nlohmann::json& j, SceneReadContext& c) {
    auto n = readNumbers<3>(j, c);
    v = glm::vec3(n[0], n[1], n[2]);
}

nlohmann::json FieldCodec<glm::vec3>::write(const glm::vec3& v) {
    return {shortestDecimal(v.x), shortestDecimal(v.y), shortestDecimal(v.z)};
}

void FieldCodec<KeyframedCurve>::read(KeyframedCurve& v, const nlohmann::json& j,
                                      SceneReadContext& c) {
    const nlohmann::json* keys = &j;
    // Held until the function returns, so that errors in the frames are reported under "keys"; the
    // bare array form leaves it empty.
    std::optional<SceneReadContext::Step> intoKeys;
    if (j.is_object()) {
        rejectUnknownKeys(j, c, {"keys"});
        auto it = j.find("keys");
        if (it == j.end()) {
            c.fail("missing 'keys'");
        }
        keys = &*it;
        intoKeys.emplace(c, "keys");
    }
    if (!keys->is_array()) {
        c.fail("expected an array of keys");
    }
    std::vector<Keyframe> frames;
    frames.reserve(keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
        SceneReadContext::Step step(c, i);
        frames.push_back(readKey((*keys)[i], c));
        // Equal times pass: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.25 fails at index 2. Each
        // pass pushes one frame, so frames[i - 1] exists.
        if (i > 0 && frames[i].time < frames[i - 1].time) {
            c.fail("key times must not decrease");
        }
    }
    v = KeyframedCurve(std::move(frames));
}

nlohmann::json FieldCodec<KeyframedCurve>::write(const KeyframedCurve& v) {
    // Starts as an explicit array because a default json is null, and a curve without keys would
    // then be written in a form read() refuses.
    nlohmann::json keys = nlohmann::json::array();
    for (std::size_t i = 0; i < v.keyCount(); ++i) {
        const Keyframe& k = v.key(i);
        keys.push_back({{"time", shortestDecimal(k.time)},
                        {"value", shortestDecimal(k.value)},
                        {"inTangent", shortestDecimal(k.inTangent)},
                        {"outTangent", shortestDecimal(k.outTangent)}});
    }
    return {{"keys", keys}};
}

void FieldCodec<KeyCode>::read(KeyCode& v, const nlohmann::json& j, SceneReadContext& c) {
    if (j.is_string()) {
        const auto& name = j.get_ref<const std::string&>();
        std::optional<KeyCode> code = keyCodeFromName(name);
        if (!code) {
            c.fail("no key named '" + name + "'");
        }
        v = *code;
        return;
    }
    if (!j.is_number_integer()) {
        c.fail("expected a key name or code");
    }
    v = static_cast<KeyCode>(field_codec_detail::readInteger(j, c, 0, kKeyCodeLimit - 1));
}

nlohmann::json FieldCodec<KeyCode>::write(const KeyCode& v) {
    std::string_view name = keyName(v);
    // A code that keyName() calls "none" is written as its number, which read() accepts from 0 to
    // kKeyCodeLimit - 1.
    if (name == "none") {
        return static_cast<int>(v);
    }
    return std::string(name);
}

void FieldCodec<ObjectRef>::read(ObjectRef& v, const nlohmann::json& j, SceneReadContext& c) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) {
        c.fail("expected a string");
    }
    v = c.object(j.get_ref<const std::string&>());
}

nlohmann::json FieldCodec<ObjectRef>::write(const ObjectRef& v) {
    // A destroyed object is written as null, which reads back as no reference.
    return field_codec_detail::objectPath(v.get());
}

void FieldCodec<SpriteRef>::read(SpriteRef& v, const nlohmann::json& j, SceneReadContext& c) {
    v = j.is_null() ? nullptr : c.sprite(j);
}

nlohmann::json FieldCodec<SpriteRef>::write(const SpriteRef& v) {
    // Both arms are spelled as json because the conditional needs one common type.
    return v ? nlohmann::json(v->path) : nlohmann::json(nullptr);
}

void FieldCodec<AudioClipRef>::read(AudioClipRef& v, const nlohmann::json& j, SceneReadContext& c) {
    v = j.is_null() ? nullptr : c.clip(j);
}

nlohmann::json FieldCodec<AudioClipRef>::write(const AudioClipRef& v) {
    return v ? nlohmann::json(v->path) : nlohmann::json(nullptr);
}

}  // namespace beatpad
