#pragma once

#include "workload_result.h"

namespace beatpad::bench {

// The transition workload near the limit of the machine: the reference
// loop's writes, change tests and check sums, with the blocks kept as
// structures of arrays, one array per written float, and the curves worked
// out once per step for the whole grid, whose blocks share their look and
// started together. What is left per block is a compare and a store for each
// value, in loops the compiler can vectorise.
WorkloadResult runLimitWorkload(int columns, int rows);

}  // namespace beatpad::bench
