#include "transitions/block_batch.h"

#include <cstring>
#include <utility>

#include "platform/world.h"
#include "transitions/block_curve_cache.h"
#include "transitions/transition_block.h"

namespace beatpad {
namespace {

// The batch that a block started next may join: the last one begun, until it
// first steps. Blocks start on the main thread only.
constinit BlockBatch* openBatch = nullptr;

std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

BlockBatch::Look::Look(const TransitionBlock& block)
    : curves{block._xScaleOverTime,    block._yScaleOverTime,   block._xPositionOverTime,
             block._yPositionOverTime, block._rotationOverTime, block._alphaOverTime},
      animationTimeBits(bitsOf(block._animationTime)),
      type(block._transitionType) {}

bool BlockBatch::Look::fits(const TransitionBlock& block) const {
    return bitsOf(block._animationTime) == animationTimeBits && block._transitionType == type &&
           block._xScaleOverTime.sharesKeysWith(curves[0]) &&
           block._yScaleOverTime.sharesKeysWith(curves[1]) &&
           block._xPositionOverTime.sharesKeysWith(curves[2]) &&
           block._yPositionOverTime.sharesKeysWith(curves[3]) &&
           block._rotationOverTime.sharesKeysWith(curves[4]) &&
           block._alphaOverTime.sharesKeysWith(curves[5]);
}

std::vector<std::vector<BlockBatch::Run>>& BlockBatch::spareLists() {
    static std::vector<std::vector<Run>> lists;
    return lists;
}

BlockBatch::BlockBatch(World& world, const TransitionBlock& first, float timer)
    : world_(&world), timer_(timer), look_(first) {
    std::vector<std::vector<Run>>& spare = spareLists();
    if (!spare.empty()) {
        runs_ = std::move(spare.back());
        spare.pop_back();
    }
}

BlockBatch::~BlockBatch() {
    if (openBatch == this) {
        openBatch = nullptr;
    }
    // Only a scheduler that goes ends a batch with runs left, after the world
    // has freed their blocks.
    runs_.clear();
    spareLists().push_back(std::move(runs_));
}

void BlockBatch::join(TransitionBlock& block, float timer, std::int32_t skip, bool skipping) {
    World& world = block.world();
    BlockBatch* batch = openBatch;
    if (batch == nullptr || batch->world_ != &world || bitsOf(batch->timer_) != bitsOf(timer) ||
        !world.routines().waitsLastForFixedStep(batch->routine_)) {
        const RoutineRef routine = world.routines().startUnowned(drive(world, block, timer));
        batch = openBatch;
        batch->routine_ = routine.id();
    }
    batch->add(block, skip, skipping);
}

Routine BlockBatch::drive(World& world, const TransitionBlock& first, float timer) {
    BlockBatch batch(world, first, timer);
    openBatch = &batch;
    co_await nextFixedStep();
    while (batch.step()) {
        co_await nextFixedStep();
    }
    batch.countRuns(0);
}

void BlockBatch::add(TransitionBlock& block, std::int32_t skip, bool skipping) {
    const auto index = static_cast<std::uint32_t>(runs_.size());
    runs_.push_back({&block, skip, skipping, block._lastBatch, block._lastRun});
    block._lastBatch = this;
    block._lastRun = index;
    ++liveRuns_;
    countRuns(static_cast<std::int32_t>(liveRuns_) - 1);
}

bool BlockBatch::step() {
    if (openBatch == this) {
        openBatch = nullptr;
    }
    const float timer = timer_;
    BlockCurveValues shared;
    bool sharedReady = false;
    for (std::uint32_t i = 0; i < runs_.size(); ++i) {
        Run& run = runs_[i];
        TransitionBlock* block = run.block;
        if (block == nullptr) {
            continue;
        }
        if (!(timer < block->_animationTime)) {
            block->ApplyFinalProgress();
            end(i);
            continue;
        }
        if (run.skipping) {
            if (run.skip >= block->_skipEveryXBlockUpdates) {
                run.skip = 1;
                continue;
            }
            ++run.skip;
        }
        if (!look_.fits(*block)) {
            block->ApplyCurrentProgress(timer);
            continue;
        }
        if (!sharedReady) {
            shared = block->ValuesAt(timer);
            sharedReady = true;
        }
        block->ApplyValues(shared);
    }
    timer_ = timer + world_->deltaTime();
    return liveRuns_ != 0;
}

void BlockBatch::end(std::uint32_t index) {
    Run& run = runs_[index];
    TransitionBlock& block = *run.block;
    BlockBatch** batch = &block._lastBatch;
    std::uint32_t* at = &block._lastRun;
    while (*batch != this || *at != index) {
        Run& later = (*batch)->runs_[*at];
        batch = &later.earlierBatch;
        at = &later.earlierRun;
    }
    *batch = run.earlierBatch;
    *at = run.earlierRun;
    run.block = nullptr;
    --liveRuns_;
    countRuns(static_cast<std::int32_t>(liveRuns_) - 1);
}

void BlockBatch::endRunsOf(TransitionBlock& block) {
    while (block._lastBatch != nullptr) {
        block._lastBatch->end(block._lastRun);
    }
}

void BlockBatch::countRuns(std::int32_t count) {
    world_->routines().countStandIns(count - counted_);
    counted_ = count;
}

}  // namespace beatpad
