/*
 * Gathers the blocks of _blocks row by row into one list and enqueues it as a single group.
 */
#include "transitions/transition_order_all_at_once.h"

#include <cstddef>
#include <utility>

namespace beatpad {

void TransitionOrderAllAtOnce::OnSetup() {
    TransitionBlockList all;
    all.reserve(static_cast<std::size_t>(_blocks.rows()) *
                static_cast<std::size_t>(_blocks.columns()));
    for (int r = 0; r < _blocks.rows(); ++r) {
        for (int c = 0; c < _blocks.columns(); ++c) {
            all.push_back(_blocks[r][c]);
        }
    }
    // An empty grid still enqueues one group, with no blocks.
    EnqueueGroup(std::move(all));
}

}  // namespace beatpad
