#pragma once

#include "workload_result.h"

namespace beatpad::bench {

// The transition workload as a plain structure-of-arrays loop: the same
// curve evaluations, change tests and writes per block and step, without
// scene objects, components or routines. The yardstick for the engine's step.
WorkloadResult runReferenceWorkload(int columns, int rows);

}  // namespace beatpad::bench
