/*
 * Measures a transition from set-up to teardown in a live world. The constructor builds what all
 * runs share, a camera and a template block carrying the workload's curves; run then sets a grid
 * up from that template, steps the world until the grid's routines have ended, and destroys the
 * grid. Heap use comes from differences between heapCounts readings, and checkSum condenses the
 * blocks' look into one number to hold against the plain loops.
 */
#include "engine_workload.h"

#include <chrono>

#include "counting_allocator.h"
#include "platform/camera.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "transitions/orders/transition_order_all_at_once.h"
#include "transitions/transition_block.h"
#include "workload_curves.h"

namespace beatpad::bench {
namespace {

using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

WorldSettings workloadSettings() {
    WorldSettings settings;
    settings.fixedStep = kWorkloadStep;
    // The template block is put on the Transition layer by name, so the name has to be listed
    // here.
    settings.sortingLayers = {"Default", "Transition"};
    return settings;
}

// Adds the same five values per block as the models' checkSum, so the printed sums can be
// compared. Every child of the grid must carry a SpriteRenderer, as the pointer is used untested.
double checkSum(const TransitionOrderBase& grid) {
    double sum = 0.0;
    for (const Transform* child : grid.transform().children()) {
        const glm::vec3 scale = child->localScale();
        const glm::vec3 position = child->localPosition();
        sum += static_cast<double>(scale.x) + position.x + position.y +
               child->localEulerAngles().z +
               child->object().getComponent<SpriteRenderer>()->colour.a;
    }
    return sum;
}

}  // namespace

EngineWorkload::EngineWorkload(bool drawn) : drawn_(drawn), world_(workloadSettings()) {
    camera_ = &world_.createObject("Main Camera")->addComponent<Camera>();
    blockTemplate_ = world_.createObject("Block");
    blockTemplate_->addComponent<SpriteRenderer>().setSortingLayerName("Transition");
    auto& block = blockTemplate_->addComponent<TransitionBlock>();
    const WorkloadCurves curves;
    block._xScaleOverTime = curves.scale;
    block._yScaleOverTime = curves.scale;
    block._xPositionOverTime = curves.position;
    block._yPositionOverTime = curves.position;
    block._rotationOverTime = curves.rotation;
    block._alphaOverTime = curves.alpha;
    block._animationTime = kWorkloadAnimationTime;
    block._transitionType = TransitionType::Out;
    block._skipEveryXBlockUpdates = 1;
    // Runs a frame over the new objects now, so that their first one falls outside run's
    // measurements.
    runFrame();
}

void EngineWorkload::runFrame() {
    world_.runFrame(kWorkloadStep);
    if (drawn_) {
        // The list itself is dropped; the call is there for its cost, which counts towards the
        // step time.
        world_.renderables();
    }
}

// setup_us times Setup itself. The heap counts run on until every block has
// been started by the engine and by its group, so that they take in the
// routine frames.
WorkloadResult EngineWorkload::run(int columns, int rows) {
    WorkloadResult result;
    // Half a second in steps, rounded to the nearest: a step of 0.02 would give 25.5, cut to 25.
    // runModel uses the same formula, so both take their middle check sum after the same number of
    // steps.
    const int midStep = static_cast<int>(0.5f / kWorkloadStep + 0.5f);
    // Room for every step up front, so the timings themselves allocate nothing.
    result.stepMicroseconds.reserve(static_cast<std::size_t>(4.0f * midStep));
    auto& grid = world_.createObject("Grid")->addComponent<TransitionOrderAllAtOnce>();
    // Taken before Setup, so that routines already running in the world do not keep the step loop
    // below from ending.
    const auto idleRoutines = world_.routines().runningCount();

    const HeapCounts beforeSetup = heapCounts();
    const auto setupStart = Clock::now();
    grid.Setup(columns, rows, kWorkloadBlockSize, TransitionType::Out, *blockTemplate_, *camera_);
    result.setupMicroseconds = microsecondsSince(setupStart);
    runFrame();
    // Comes after a frame, so the engine has started the blocks before their group does. The
    // untimed first step in runModel is the counterpart of this call.
    grid.SetPercent(1.0f);
    const HeapCounts afterSetup = heapCounts();
    result.setupAllocations = afterSetup.allocations - beforeSetup.allocations;
    result.setupBytes = afterSetup.bytes - beforeSetup.bytes;

    while (world_.routines().runningCount() > idleRoutines) {
        const auto stepStart = Clock::now();
        runFrame();
        result.stepMicroseconds.push_back(microsecondsSince(stepStart));
        if (++result.steps == midStep) {
            result.checkMid = checkSum(grid);
        }
    }
    result.stepAllocations = heapCounts().allocations - afterSetup.allocations;
    result.checkEnd = checkSum(grid);

    const auto teardownStart = Clock::now();
    // The frame is timed along with the call, so teardown work left to the frame is included. The
    // grid reference must not be used from here on, which is why the last check sum is taken
    // earlier.
    world_.destroy(&grid.object());
    runFrame();
    result.teardownMicroseconds = microsecondsSince(teardownStart);
    return result;
}

}  // namespace beatpad::bench
