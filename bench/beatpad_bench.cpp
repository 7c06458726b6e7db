// beatpad-bench: the transition workload. Each repetition sets an all-at-once
// grid up through the real engine, steps it until every block has shown its
// final look and destroys it; the same work as a plain structure-of-arrays
// loop follows as the yardstick of a step, then that loop once more with the
// curves written out by hand, and then the limit: the same writes with the
// curves worked out once per step for the grid.

#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "engine_workload.h"
#include "limit_workload.h"
#include "reference_workload.h"

namespace {

using beatpad::bench::WorkloadResult;

// The most memory the process has held at once.
long peakResidentKilobytes() {
    // The figure is a high-water mark for the whole process, so it never falls from one repetition
    // to the next. From the second repetition on it also takes in whatever the plain loops held in
    // the one before, unless they were switched off.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Prints one line of key=value pairs for an engine run. The per-block figures divide by the block
// count, which main keeps at 1 or more. Medians are in microseconds, so the factor 1000 gives
// nanoseconds: a median of 66.49 over 61 x 109 = 6649 blocks prints as 10.00 ns per block.
void printEngine(int rep, int columns, int rows, const WorkloadResult& r) {
    const double blocks = static_cast<double>(columns) * rows;
    const double median = beatpad::bench::median(r.stepMicroseconds);
    std::printf(
        "engine=beatpad rep=%d cols=%d rows=%d blocks=%d steps=%d setup_us=%.1f "
        "step_us_median=%.1f step_ns_per_block=%.2f step_us_max=%.1f teardown_us=%.1f "
        "allocs_per_block=%.3f heap_bytes_per_block=%.1f step_allocs=%llu peak_rss_kb=%ld "
        "check_mid=%.6f check_end=%.6f\n",
        rep, columns, rows, columns * rows, r.steps, r.setupMicroseconds, median,
        median * 1000.0 / blocks, beatpad::bench::maximum(r.stepMicroseconds),
        r.teardownMicroseconds, static_cast<double>(r.setupAllocations) / blocks,
        static_cast<double>(r.setupBytes) / blocks,
        static_cast<unsigned long long>(r.stepAllocations), peakResidentKilobytes(), r.checkMid,
        r.checkEnd);
}

// The step_ratio is the engine's median step over this loop's, so 2.00 means the engine took twice
// as long. It compares runs of the same repetition and grid, which is why the engine's result is
// passed in as well.
void printReference(int rep, int columns, int rows, const WorkloadResult& r,
                    const WorkloadResult& engine) {
    const double referenceMedian = beatpad::bench::median(r.stepMicroseconds);
    std::printf(
        "engine=reference rep=%d cols=%d rows=%d blocks=%d steps=%d setup_us=%.1f "
        "step_us_median=%.1f step_us_max=%.1f check_mid=%.6f check_end=%.6f "
        "step_ratio=%.2f\n",
        rep, columns, rows, columns * rows, r.steps, r.setupMicroseconds, referenceMedian,
        beatpad::bench::maximum(r.stepMicroseconds), r.checkMid, r.checkEnd,
        beatpad::bench::median(engine.stepMicroseconds) / referenceMedian);
}

// Both loops behind this line and the reference line share everything but how a curve is
// evaluated, so the gap between their ratios is the cost of going through KeyframedCurve.
void printWrittenOut(int rep, int columns, int rows, const WorkloadResult& r,
                     const WorkloadResult& engine) {
    const double writtenOutMedian = beatpad::bench::median(r.stepMicroseconds);
    std::printf(
        "engine=written-out rep=%d cols=%d rows=%d blocks=%d steps=%d step_us_median=%.1f "
        "step_us_max=%.1f check_mid=%.6f check_end=%.6f step_ratio=%.2f\n",
        rep, columns, rows, columns * rows, r.steps, writtenOutMedian,
        beatpad::bench::maximum(r.stepMicroseconds), r.checkMid, r.checkEnd,
        beatpad::bench::median(engine.stepMicroseconds) / writtenOutMedian);
}

// Gives nanoseconds per block in the same unit as the engine's line, so the two can be set side by
// side without working back through the grid size.
void printLimit(int rep, int columns, int rows, const WorkloadResult& r,
                const WorkloadResult& engine) {
    const double limitMedian = beatpad::bench::median(r.stepMicroseconds);
    std::printf(
        "engine=limit rep=%d cols=%d rows=%d blocks=%d steps=%d step_us_median=%.1f "
        "step_ns_per_block=%.2f step_us_max=%.1f check_mid=%.6f check_end=%.6f "
        "step_ratio=%.2f\n",
        rep, columns, rows, columns * rows, r.steps, limitMedian,
        limitMedian * 1000.0 / (static_cast<double>(columns) * rows),
        beatpad::bench::maximum(r.stepMicroseconds), r.checkMid, r.checkEnd,
        beatpad::bench::median(engine.stepMicroseconds) / limitMedian);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The block transition workload through the engine and as a plain loop",
                 "beatpad-bench");
    int columns = 61;
    int rows = 109;
    int reps = 5;
    bool engineOnly = false;
    bool drawn = false;
    // The ranges hold up the arithmetic of the print functions: at least one block, so no division
    // by zero, and at most 1,000,000, so columns * rows fits an int.
    app.add_option("--columns", columns, "grid columns")->check(CLI::Range(1, 1000));
    app.add_option("--rows", rows, "grid rows")->check(CLI::Range(1, 1000));
    app.add_option("--reps", reps, "repetitions")->check(CLI::Range(1, 100000));
    app.add_flag("--engine-only", engineOnly,
                 "runs the engine alone, without the loops it is measured against");
    app.add_flag("--drawn", drawn,
                 "reads the world's list of what to draw after every frame, as a renderer does");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as an exception. CLI11's exit prints the help or
        // the error text and returns 0 for help, which is passed on; every real parse error
        // becomes status 2.
        const int status = app.exit(error);
        return status == 0 ? 0 : 2;
    }

    // One engine serves all repetitions, so building the world, the camera and the template block
    // stays out of every timing.
    beatpad::bench::EngineWorkload engine(drawn);
    for (int rep = 1; rep <= reps; ++rep) {
        // The engine goes first in each repetition because the lines of the other loops print
        // their ratio against its result.
        const WorkloadResult measured = engine.run(columns, rows);
        printEngine(rep, columns, rows, measured);
        if (!engineOnly) {
            printReference(rep, columns, rows, beatpad::bench::runReferenceWorkload(columns, rows),
                           measured);
            printWrittenOut(rep, columns, rows,
                            beatpad::bench::runWrittenOutWorkload(columns, rows), measured);
            printLimit(rep, columns, rows, beatpad::bench::runLimitWorkload(columns, rows),
                       measured);
        }
        // Output to a pipe or file is buffered in blocks, so without the flush a long run would
        // show nothing for a while and lose finished repetitions if it were stopped.
        std::fflush(stdout);
    }
    return 0;
}
