/*
 * Hands out process-wide generation numbers from one atomic counter, skipping 0 when it wraps
 * round.
 */
#include "platform/slot_id.h"

#include <atomic>

namespace beatpad {

std::uint32_t nextGeneration() {
    static std::atomic<std::uint32_t> counter{0};
    std::uint32_t g = counter.fetch_add(1, std::memory_order_relaxed) + 1;
    return g == 0 ? counter.fetch_add(1, std::memory_order_relaxed) + 1 : g;
}

}  // namespace beatpad
