/*
 * Steps the runs of many blocks from one routine. join adds a run to the open batch or starts
 * drive, whose coroutine holds the new batch as a local and opens it. The first step closes the
 * batch, and each step then applies one shared timer to the runs in joining order until none is
 * live. The runs of one block form a chain, newest first, from its _lastBatch and _lastRun through
 * each run's earlier pair, and end unlinks from it.
 */
#include "transitions/block_batch.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/world.h"
#include "transitions/block_curve_cache.h"
#include "transitions/transition_block.h"
#include "transitions/transition_block_writes.h"

namespace beatpad {
namespace {

// The batch that a block started next may join: the last one begun, until it
// first steps. Blocks start on the main thread only.
constinit BlockBatch* openBatch = nullptr;

// Compared by bits, +0 and -0 are different timers and a NaN equals itself.
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

BlockBatch::Look::Look(const TransitionBlock& block) : look(block) {
    std::memcpy(&words, &look, sizeof words);
}

bool BlockBatch::Look::fits(const TransitionBlock& block) const {
    static_assert(sizeof(TransitionBlockLook) ==
                      6 * sizeof(KeyframedCurve) + sizeof(float) + sizeof(TransitionType),
                  "a look has no padding, whose bytes would differ between equal looks");
    static_assert(sizeof(TransitionBlockLook) % sizeof(std::uint64_t) == 0);
    // As words rather than through memcmp, which not every target makes
    // inline.
    decltype(words) theirs;
    // The cast points at the look within the block, which holds more than that.
    std::memcpy(&theirs, static_cast<const TransitionBlockLook*>(&block), sizeof theirs);
    std::uint64_t differ = 0;
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        differ |= words[i] ^ theirs[i];
    }
    return differ == 0;
}

// As TransitionBlock::ValuesAt works it out for a block with this look.
BlockCurveValues BlockBatch::Look::valuesAt(float timer) const {
    const float progress = timer / look._animationTime;
    // At timer 0.5 of an animation time of 2, progress is 0.25, and an In transition reads its
    // curves at 0.75, so it plays them backwards.
    const float t = look._transitionType == TransitionType::In ? 1.0f - progress : progress;
    return {look._xScaleOverTime.evaluate(t),    look._yScaleOverTime.evaluate(t),
            look._xPositionOverTime.evaluate(t), look._yPositionOverTime.evaluate(t),
            look._rotationOverTime.evaluate(t),  look._alphaOverTime.evaluate(t)};
}

std::vector<BlockBatch::ChunkList>& BlockBatch::spareLists() {
    static std::vector<ChunkList> lists;
    return lists;
}

BlockBatch::BlockBatch(World& world, const TransitionBlock& first, float timer)
    : world_(&world), timer_(timer), look_(first) {
    std::vector<ChunkList>& spare = spareLists();
    if (!spare.empty()) {
        // The chunks still hold old runs, but runCount_ starts at 0 and add writes a slot before
        // step reads it.
        chunks_ = std::move(spare.back());
        spare.pop_back();
    }
}

BlockBatch::~BlockBatch() {
    // A batch that goes before its first step must not stay open, or join would follow a dangling
    // pointer.
    if (openBatch == this) {
        openBatch = nullptr;
    }
    // Only a scheduler that goes ends a batch with runs left, after the world
    // has freed their blocks.
    spareLists().push_back(std::move(chunks_));
}

void BlockBatch::join(TransitionBlock& block, float timer, std::int32_t skip, bool skipping) {
    World& world = block.world();
    BlockBatch* batch = openBatch;
    if (batch == nullptr || batch->world_ != &world || bitsOf(batch->timer_) != bitsOf(timer) ||
        !world.routines().waitsLastForFixedStep(batch->routine_)) {
        // The routine has to run to its first wait inside this call, since the next line reads the
        // batch that drive has just opened. Its id is known only afterwards, so it is set here.
        const RoutineRef routine = world.routines().startUnowned(drive(world, block, timer));
        batch = openBatch;
        batch->routine_ = routine.id();
    }
    batch->add(block, skipping ? skip : kNoSkip);
}

Routine BlockBatch::drive(World& world, const TransitionBlock& first, float timer) {
    BlockBatch batch(world, first, timer);
    openBatch = &batch;
    co_await nextFixedStep();
    while (batch.step()) {
        co_await nextFixedStep();
    }
    // The last end left the count at -1, offsetting this routine; it goes back to 0 as the routine
    // itself finishes.
    batch.countRuns(0);
}

void BlockBatch::add(TransitionBlock& block, std::int32_t skip) {
    const std::uint32_t index = runCount_++;
    // Run 64 falls in chunk 1, which is allocated only if the list taken over has no second chunk.
    if (index / kChunkRuns == chunks_.size()) {
        chunks_.push_back(std::make_unique<Chunk>());
    }
    run(index) = {&block, block._lastBatch, skip, block._lastRun};
    block._lastBatch = this;
    block._lastRun = index;
    ++liveRuns_;
    // The routine itself stands for one run, so three live runs add 2.
    countRuns(static_cast<std::int32_t>(liveRuns_) - 1);
}

bool BlockBatch::step() {
    // Closed before any block is applied, so no run can be added during the loop below, nor after
    // the timer has moved on.
    if (openBatch == this) {
        openBatch = nullptr;
    }
    const float timer = timer_;
    // A block with the look ends when the look does, and until then applies
    // the values the look gives.
    const bool lookEnds = !(timer < look_.look._animationTime);
    const BlockCurveValues shared = lookEnds ? BlockCurveValues{} : look_.valuesAt(timer);
    for (std::uint32_t first = 0; first < runCount_; first += kChunkRuns) {
        Chunk& chunk = *chunks_[first / kChunkRuns];
        const std::uint32_t count = std::min(kChunkRuns, runCount_ - first);
        for (std::uint32_t k = 0; k < count; ++k) {
            Run& current = chunk[k];
            TransitionBlock* block = current.block;
            // Ended runs keep their slots, because the chains refer to runs by index.
            if (block == nullptr) {
                continue;
            }
            const bool fits = look_.fits(*block);
            // Written as a negated less-than, so that a NaN ends the run as well.
            if (fits ? lookEnds : !(timer < block->_animationTime)) {
                block->ApplyFinalProgress();
                end(first + k);
                continue;
            }
            if (current.skip != kNoSkip) {
                // With _skipEveryXBlockUpdates at 3 and a count of 1, two steps are applied while
                // the count goes to 3, then one is skipped and the count returns to 1.
                if (current.skip >= block->_skipEveryXBlockUpdates) {
                    current.skip = 1;
                    continue;
                }
                ++current.skip;
            }
            if (fits) {
                block->ApplyValues(shared);
            } else {
                block->ApplyCurrentProgress(timer);
            }
        }
    }
    timer_ = timer + world_->deltaTime();
    return liveRuns_ != 0;
}

void BlockBatch::end(std::uint32_t index) {
    Run& ended = run(index);
    TransitionBlock& block = *ended.block;
    // These point at the link itself, so ending the newest run rewrites the block's fields and
    // ending an older one rewrites the later run's. Both batch and index are compared, as runs in
    // two batches can have the same index.
    BlockBatch** batch = &block._lastBatch;
    std::uint32_t* at = &block._lastRun;
    while (*batch != this || *at != index) {
        Run& later = (*batch)->run(*at);
        batch = &later.earlierBatch;
        at = &later.earlierRun;
    }
    *batch = ended.earlierBatch;
    *at = ended.earlierRun;
    ended.block = nullptr;
    --liveRuns_;
    countRuns(static_cast<std::int32_t>(liveRuns_) - 1);
}

void BlockBatch::endRunsOf(TransitionBlock& block) {
    // Each end moves the head of the chain to the next older run, until none is left.
    while (block._lastBatch != nullptr) {
        block._lastBatch->end(block._lastRun);
    }
}

void BlockBatch::countRuns(std::int32_t count) {
    // Only the change is passed on: going from 2 to 1 sends -1.
    world_->routines().countStandIns(count - counted_);
    counted_ = count;
}

}  // namespace beatpad
