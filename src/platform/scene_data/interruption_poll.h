#pragma once

#include <functional>

#include "platform/scene_data/scene_data_error.h"

namespace beatpad {

// Asks, once every so many steps of long work, whether to give up, so that
// asking costs little however cheap a step is.
class InterruptionPoll {
  public:
    explicit InterruptionPoll(std::function<bool()> interrupted)
        : interrupted_(std::move(interrupted)) {}

    // Throws SceneLoadInterrupted once the answer is yes.
    void step() {
        if (++steps_ % kStride == 0 && interrupted_ && interrupted_()) {
            throw SceneLoadInterrupted();
        }
    }

  private:
    static constexpr unsigned kStride = 512;

    std::function<bool()> interrupted_;
    unsigned steps_ = 0;
};

}  // namespace beatpad
