#pragma once

#include <chrono>

#include "workload_curves.h"
#include "workload_result.h"

namespace beatpad::bench {

// Times the set-up of a plain model of the workload (made by make), then
// steps it as the engine's run is stepped: the first step, which starting the
// groups runs, untimed; then every step timed until it reports the end, with
// the check sums taken half way and at the end.
template <class Make>
WorkloadResult runModel(Make make) {
    using Clock = std::chrono::steady_clock;
    WorkloadResult result;
    const auto setupStart = Clock::now();
    auto model = make();
    result.setupMicroseconds =
        std::chrono::duration<double, std::micro>(Clock::now() - setupStart).count();
    model.step(kWorkloadStep);

    const int midStep = static_cast<int>(0.5f / kWorkloadStep + 0.5f);
    for (bool running = true; running;) {
        const auto stepStart = Clock::now();
        running = model.step(kWorkloadStep);
        result.stepMicroseconds.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - stepStart).count());
        if (++result.steps == midStep) {
            result.checkMid = model.checkSum();
        }
    }
    result.checkEnd = model.checkSum();
    return result;
}

}  // namespace beatpad::bench
