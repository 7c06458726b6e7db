#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/audio.h"
#include "platform/colour.h"
#include "platform/component.h"
#include "platform/key_code.h"
#include "platform/keyframed_curve.h"
#include "platform/object_ref.h"
#include "platform/scene_data/scene_data_error.h"
#include "platform/scene_data/scene_read_context.h"
#include "platform/sprite.h"

namespace beatpad {

// How a field type is read from scene data and written back. Every codec has
//   static void read(V&, const nlohmann::json&, SceneReadContext&);
//   static nlohmann::json write(const V&);
//   static std::string_view typeName();
// read() throws SceneDataError through the context and leaves the value
// unchanged on failure. References and assets read null as none.
template <class V>
struct FieldCodec;

template <>
struct FieldCodec<std::int32_t> {
    static void read(std::int32_t& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const std::int32_t& v) { return v; }
    static std::string_view typeName() { return "integer"; }
};

template <>
struct FieldCodec<float> {
    static void read(float& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const float& v);
    static std::string_view typeName() { return "number"; }
};

template <>
struct FieldCodec<bool> {
    static void read(bool& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const bool& v) { return v; }
    static std::string_view typeName() { return "boolean"; }
};

template <>
struct FieldCodec<std::string> {
    static void read(std::string& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const std::string& v) { return v; }
    static std::string_view typeName() { return "string"; }
};

// {"r": 1, "g": 0.5, "b": 0, "a": 1} or [r, g, b, a]; alpha may be left out
// (1). Channels lie in [0, 1].
template <>
struct FieldCodec<Colour> {
    static void read(Colour& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const Colour& v);
    static std::string_view typeName() { return "colour"; }
};

// [x, y]
template <>
struct FieldCodec<glm::vec2> {
    static void read(glm::vec2& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const glm::vec2& v);
    static std::string_view typeName() { return "vector2"; }
};

// [x, y, z]
template <>
struct FieldCodec<glm::vec3> {
    static void read(glm::vec3& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const glm::vec3& v);
    static std::string_view typeName() { return "vector3"; }
};

// {"keys": [{"time", "value", "inTangent", "outTangent"}]} or
// [[time, value], [time, value, inTangent, outTangent], ...]; tangents default
// to 0 and key times may not decrease.
template <>
struct FieldCodec<KeyframedCurve> {
    static void read(KeyframedCurve& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const KeyframedCurve& v);
    static std::string_view typeName() { return "curve"; }
};

// A key name ("t", "space", "left") or a code below kKeyCodeLimit.
template <>
struct FieldCodec<KeyCode> {
    static void read(KeyCode& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const KeyCode& v);
    static std::string_view typeName() { return "key"; }
};

// A name path of an object of the scene ("Parent/Child") or a template's name.
template <>
struct FieldCodec<ObjectRef> {
    static void read(ObjectRef& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const ObjectRef& v);
    static std::string_view typeName() { return "object"; }
};

// An asset path relative to the assets folder.
template <>
struct FieldCodec<SpriteRef> {
    static void read(SpriteRef& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const SpriteRef& v);
    static std::string_view typeName() { return "sprite"; }
};

template <>
struct FieldCodec<AudioClipRef> {
    static void read(AudioClipRef& v, const nlohmann::json& j, SceneReadContext& c);
    static nlohmann::json write(const AudioClipRef& v);
    static std::string_view typeName() { return "audio clip"; }
};

namespace field_codec_detail {

// The path of a live object, or null for none.
nlohmann::json objectPath(const SceneObject* object);
std::int64_t readInteger(const nlohmann::json& j, SceneReadContext& c, std::int64_t minimum,
                         std::int64_t maximum);

}  // namespace field_codec_detail

// The name path of an object that has a component of type T (or derived from
// it): the first such component on that object.
template <class T>
struct FieldCodec<ComponentRef<T>> {
    static void read(ComponentRef<T>& v, const nlohmann::json& j, SceneReadContext& c) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string()) {
            c.fail("expected a string");
        }
        const Component* found = c.component(
            j.get_ref<const std::string&>(),
            [](const Component& candidate) {
                return dynamic_cast<const T*>(&candidate) != nullptr;
            },
            componentName());
        v = ComponentRef<T>(dynamic_cast<const T*>(found));
    }
    static nlohmann::json write(const ComponentRef<T>& v) {
        const T* component = v.get();
        return field_codec_detail::objectPath(component != nullptr ? &component->object()
                                                                   : nullptr);
    }
    static std::string_view typeName() {
        static const std::string name = "component " + std::string(componentName());
        return name;
    }

  private:
    static std::string_view componentName() {
        static const std::string name = shortTypeName(typeid(T));
        return name;
    }
};

// A JSON array of the element type.
template <class X>
struct FieldCodec<std::vector<X>> {
    static void read(std::vector<X>& v, const nlohmann::json& j, SceneReadContext& c) {
        if (!j.is_array()) {
            c.fail("expected an array");
        }
        std::vector<X> elements(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            SceneReadContext::Step step(c, i);
            X element{};
            FieldCodec<X>::read(element, j[i], c);
            elements[i] = std::move(element);
        }
        v = std::move(elements);
    }
    static nlohmann::json write(const std::vector<X>& v) {
        nlohmann::json array = nlohmann::json::array();
        for (const X& element : v) {
            array.push_back(FieldCodec<X>::write(element));
        }
        return array;
    }
    static std::string_view typeName() {
        static const std::string name = "list of " + std::string(FieldCodec<X>::typeName());
        return name;
    }
};

// The names of an enumeration's values, specialised by the folder that owns
// the enumeration:
//   template <> struct EnumNames<Mode> {
//       static constexpr EnumName<Mode> values[] = {{"Fast", Mode::Fast}, ...};
//   };
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

template <class E>
struct EnumNames;

// A value's name or any integer of the underlying type: code that stores
// numbers outside the enumeration gets them as written.
template <class E>
requires std::is_enum_v<E> && requires {
    EnumNames<E>::values;
}
struct FieldCodec<E> {
    using Underlying = std::underlying_type_t<E>;
    static_assert(sizeof(Underlying) < sizeof(std::int64_t) || std::is_signed_v<Underlying>);

    static void read(E& v, const nlohmann::json& j, SceneReadContext& c) {
        if (j.is_string()) {
            const auto& name = j.get_ref<const std::string&>();
            for (const auto& entry : EnumNames<E>::values) {
                if (entry.name == name) {
                    v = entry.value;
                    return;
                }
            }
            c.fail("'" + name + "' is not a value of this enumeration");
        }
        if (!j.is_number_integer()) {
            c.fail("expected a name or an integer");
        }
        v = static_cast<E>(field_codec_detail::readInteger(
            j, c, std::numeric_limits<Underlying>::min(), std::numeric_limits<Underlying>::max()));
    }
    static nlohmann::json write(const E& v) {
        for (const auto& entry : EnumNames<E>::values) {
            if (entry.value == v) {
                return std::string(entry.name);
            }
        }
        return static_cast<std::int64_t>(v);
    }
    static std::string_view typeName() { return "enumeration"; }
};

}  // namespace beatpad
