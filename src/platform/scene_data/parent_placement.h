#pragma once

#include <vector>

#include "platform/scene_data/interruption_poll.h"
#include "platform/scene_data/scene_description.h"
#include "platform/scene_data/scene_read_context.h"

namespace beatpad {

// Places the top-level objects listed in pending (in file order) under the
// objects their parentPath names in the final hierarchy, so a parent may
// itself be placed by name; each is appended to its parent's children in
// the order it could be placed. Fails for a path that never resolves, one
// that the final hierarchy makes ambiguous, and a placement that nests an
// object deeper than kMaximumChildDepth, as soon as it is made.
void placeUnderParents(SceneDescription& scene, const std::vector<int>& pending,
                       SceneReadContext& context, InterruptionPoll& poll);

}  // namespace beatpad
