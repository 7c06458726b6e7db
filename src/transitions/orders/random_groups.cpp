#include "transitions/orders/random_groups.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace beatpad {
namespace {

// The cells still in the pool, by row-major index, in a Fenwick tree of
// counts: finding and removing the element at an index of the pool both take
// O(log n), where erasing from a list of the cells would move O(n) of them.
class CellPool {
  public:
    explicit CellPool(std::size_t count) : counts_(count + 1), remaining_(count) {
        // A node counts the low-bit-sized range it ends, all present.
        for (std::size_t node = 1; node <= count; ++node) {
            counts_[node] = static_cast<std::int32_t>(node & (~node + 1));
        }
    }

    std::size_t size() const { return remaining_; }

    // Removes the element at index (0 for the first still present) and
    // returns its row-major number.
    std::size_t take(std::size_t index) {
        const std::size_t count = counts_.size() - 1;
        std::size_t node = 0;
        std::size_t before = index;
        for (std::size_t step = std::bit_floor(count); step != 0; step >>= 1) {
            const std::size_t next = node + step;
            if (next <= count && static_cast<std::size_t>(counts_[next]) <= before) {
                node = next;
                before -= static_cast<std::size_t>(counts_[next]);
            }
        }
        for (std::size_t n = node + 1; n <= count; n += n & (~n + 1)) {
            --counts_[n];
        }
        --remaining_;
        return node;
    }

  private:
    std::vector<std::int32_t> counts_;
    std::size_t remaining_;
};

}  // namespace

void randomGroups(GridSize size, RandomOrderOptions& options, const RandomDraw& draw,
                  CellGroupSink& sink) {
    CellPool pool(size.cellCount());
    const std::int32_t blocksPerGroup = std::max(options._blocksPerGroup, 1);
    while (pool.size() != 0) {
        sink.reserve(std::min(pool.size(), static_cast<std::size_t>(blocksPerGroup)));
        for (std::int32_t n = 0; n < blocksPerGroup && pool.size() != 0; ++n) {
            const int drawn = draw(0, static_cast<int>(pool.size()));
            if (drawn < 0 || static_cast<std::size_t>(drawn) >= pool.size()) {
                throw std::out_of_range("random draw " + std::to_string(drawn) +
                                        " outside a pool of " + std::to_string(pool.size()));
            }
            const std::size_t cell = pool.take(static_cast<std::size_t>(drawn));
            const auto columns = static_cast<std::size_t>(size.columns);
            sink.add({static_cast<std::int32_t>(cell / columns),
                      static_cast<std::int32_t>(cell % columns)});
        }
        sink.endGroup();
    }
}

}  // namespace beatpad
