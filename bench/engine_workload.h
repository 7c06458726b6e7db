#pragma once

#include "platform/object_ref.h"
#include "platform/world.h"
#include "workload_result.h"

namespace beatpad {
class Camera;
}

namespace beatpad::bench {

// The transition workload through the real engine: one world kept across
// repetitions, as an app keeps it across transitions. A drawn world has its
// list of what to draw read after every frame, as a renderer reads it.
class EngineWorkload {
  public:
    explicit EngineWorkload(bool drawn = false);
    WorkloadResult run(int columns, int rows);

  private:
    void runFrame();

    bool drawn_;
    World world_;
    Camera* camera_ = nullptr;
    ObjectRef blockTemplate_;
};

}  // namespace beatpad::bench
