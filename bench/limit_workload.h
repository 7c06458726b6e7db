#pragma once

#include "workload_result.h"

namespace beatpad::bench {

// The transition workload near the limit of the machine: the reference
// loop's writes and check sums, with the blocks kept as structures of
// arrays, one array per written float. The grid's blocks share their look and
// started together, so the curves are worked out and their change tested once
// per step for the whole grid; what is left per block is a store of each
// changed value, and for positions, which differ per block, a compare, in
// loops the compiler vectorises.
WorkloadResult runLimitWorkload(int columns, int rows);

}  // namespace beatpad::bench
