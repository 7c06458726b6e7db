/*
 * Packs the three sort criteria into one integer, the most important in the highest bits, so that
 * comparing two keys compares them in turn.
 */
#include "platform/draw_order.h"

#include <algorithm>

#include "platform/renderable.h"

namespace beatpad {

std::uint64_t drawOrderKey(const Renderable& renderable, std::uint32_t hierarchyRank) {
    auto layer = static_cast<std::uint64_t>(std::clamp(renderable.sortingLayer(), 0, 0xFF));
    // Flipping the sign bit makes signed orders sort as unsigned: -1 becomes 0x7FFFFFFF, just
    // below 0 at 0x80000000.
    auto order = static_cast<std::uint64_t>(static_cast<std::uint32_t>(renderable.sortingOrder) ^
                                            0x80000000u);
    return layer << 56 | order << 24 | std::min<std::uint64_t>(hierarchyRank, 0xFFFFFF);
}

}  // namespace beatpad
