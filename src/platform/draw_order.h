#pragma once

#include <cstdint>

namespace beatpad {

class Renderable;

// Where a renderable stands in the one drawing list: by sorting layer, then
// sorting order, then its object's rank in the hierarchy order. A renderable
// with a larger key is drawn later, over one with a smaller key.
std::uint64_t drawOrderKey(const Renderable& renderable, std::uint32_t hierarchyRank);

}  // namespace beatpad
