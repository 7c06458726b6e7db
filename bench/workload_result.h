#pragma once

#include <cstdint>
#include <vector>

namespace beatpad::bench {

// What one repetition of the transition workload measured.
struct WorkloadResult {
    int steps = 0;
    double setupMicroseconds = 0.0;
    // The processor time of the set-up: its wall time less what the system
    // gave other processes meanwhile, which on a busy machine is most of a
    // first set-up's spread.
    double setupCpuMicroseconds = 0.0;
    std::vector<double> stepMicroseconds;
    double teardownMicroseconds = 0.0;
    std::uint64_t setupAllocations = 0;
    std::uint64_t setupBytes = 0;
    std::uint64_t stepAllocations = 0;
    // Sum over the blocks of local scale x + local position x + local
    // position y + rotation z in degrees + alpha, after the step at t = 0.5
    // and after the last step.
    double checkMid = 0.0;
    double checkEnd = 0.0;
};

double median(std::vector<double> values);
double maximum(const std::vector<double>& values);

}  // namespace beatpad::bench
