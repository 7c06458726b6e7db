/*
 * Checks that a JSON value is an object holding none but the expected keys.
 */
#include "platform/scene_data/json_object_reader.h"

#include <algorithm>

namespace beatpad {

void expectObject(const nlohmann::json& value, SceneReadContext& context,
                  std::span<const std::string_view> known) {
    // Needed before the loop: items() finds nothing to visit in null or an empty array, so both
    // would pass as objects.
    if (!value.is_object()) {
        context.fail("expected an object");
    }
    for (const auto& [key, member] : value.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            SceneReadContext::Step step(context, key);
            context.fail("unknown key '" + key + "'");
        }
    }
}

}  // namespace beatpad
