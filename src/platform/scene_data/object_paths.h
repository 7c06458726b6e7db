#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_data/scene_description.h"

namespace beatpad {

struct PathLookup {
    enum class Result { Found, Missing, Ambiguous };
    Result result = Result::Missing;
    int object = -1;
    std::string ambiguousPrefix;  // the part of the path that names several objects
};

// Follows a name path ("Parent/Child") from the given top-level objects down
// through their children. Names may repeat; a path through a repeated name is
// ambiguous.
PathLookup lookUpPath(const SceneDescription& scene, const std::vector<int>& roots,
                      std::string_view path);

}  // namespace beatpad
