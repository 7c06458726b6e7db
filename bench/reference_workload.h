#pragma once

#include "workload_result.h"

namespace beatpad::bench {

// The transition workload as a plain structure-of-arrays loop: the same
// curve evaluations, change tests and writes per block and step, without
// scene objects, components or routines. The yardstick for the engine's step.
WorkloadResult runReferenceWorkload(int columns, int rows);

// The same loop with the curves written out as their Hermite segments, as a
// hand-written program would have them, instead of evaluated as keyframed
// curves: what the step costs without any curve machinery.
WorkloadResult runWrittenOutWorkload(int columns, int rows);

}  // namespace beatpad::bench
