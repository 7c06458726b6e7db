#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "platform/scene_data/field_codec.h"

namespace beatpad {

// Fails unless value is an object whose keys are all among known: a key that
// is misspelt would otherwise be ignored without a word.
void expectObject(const nlohmann::json& value, SceneReadContext& context,
                  std::span<const std::string_view> known);
inline void expectObject(const nlohmann::json& value, SceneReadContext& context,
                         std::initializer_list<std::string_view> known) {
    expectObject(value, context, std::span<const std::string_view>(known.begin(), known.size()));
}

// Reads object[key] into target when the key is there; false when it is not.
template <class V>
bool readMember(const nlohmann::json& object, std::string_view key, V& target,
                SceneReadContext& context) {
    auto it = object.find(key);
    if (it == object.end()) {
        return false;
    }
    SceneReadContext::Step step(context, key);
    FieldCodec<V>::read(target, *it, context);
    return true;
}

template <class V>
void readRequiredMember(const nlohmann::json& object, std::string_view key, V& target,
                        SceneReadContext& context) {
    if (!readMember(object, key, target, context)) {
        context.fail("missing '" + std::string(key) + "'");
    }
}

}  // namespace beatpad
