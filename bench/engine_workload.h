#pragma once

#include "platform/object_ref.h"
#include "platform/world.h"
#include "workload_result.h"

namespace beatpad {
class Camera;
}

namespace beatpad::bench {

// The transition workload through the real engine: one world kept across
// repetitions, as an app keeps it across transitions.
class EngineWorkload {
  public:
    EngineWorkload();
    WorkloadResult run(int columns, int rows);

  private:
    World world_;
    Camera* camera_ = nullptr;
    ObjectRef blockTemplate_;
};

}  // namespace beatpad::bench
