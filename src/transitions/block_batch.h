#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routine.h"
#include "platform/slot_id.h"
#include "transitions/block_curve_cache.h"
#include "transitions/transition_block.h"

namespace beatpad {

class World;

// The runs of blocks that start together, stepped by one routine. A block's
// run would be a fixed-step routine of its own that advances a timer by the
// step and applies its progress; blocks started one after another with the
// same timer would wait next to each other in the fixed-step list and advance
// that timer alike. So a run that starts right after the last one joined a
// batch, with nothing waiting between them and the same timer, joins it too,
// and the batch applies each step to its runs in the order they started, at
// the place in the list where the first of them would have been.
//
// Blocks that still have the look the first one started with (the same keys,
// animation time and direction) share one evaluation of the curves per step;
// any other block works its progress out itself, as it would alone. A run
// ends at the end of its block's animation, or when the block goes.
class BlockBatch {
  public:
    // Continues the block's run after its first step: the step count it has
    // skipped to (when it skips) and its timer after that step.
    static void join(TransitionBlock& block, float timer, std::int32_t skip, bool skipping);
    // Ends every run of the block: it is going.
    static void endRunsOf(TransitionBlock& block);

    BlockBatch(const BlockBatch&) = delete;
    BlockBatch& operator=(const BlockBatch&) = delete;
    ~BlockBatch();

  private:
    // A run that does not skip steps has no count.
    static constexpr std::int32_t kNoSkip = -1;

    struct Run {
        // None once the run has ended.
        TransitionBlock* block;
        // The block's run that started before this one, if it runs still.
        BlockBatch* earlierBatch;
        // The steps counted towards the next skipped one, or kNoSkip.
        std::int32_t skip;
        std::uint32_t earlierRun;
    };

    // Runs are kept in chunks, so that a batch of many blocks grows without
    // copying its runs or holding room for twice as many, and one of a few
    // blocks takes little.
    static constexpr std::uint32_t kChunkRuns = 64;
    using Chunk = std::array<Run, kChunkRuns>;
    using ChunkList = std::vector<std::unique_ptr<Chunk>>;

    // What makes blocks give the same values at the same timer.
    struct Look {
        explicit Look(const TransitionBlock& block);
        // One comparison of the look's bytes, with no branch: a batch asks
        // for each block at each step.
        bool fits(const TransitionBlock& block) const;
        // The curve values of a block with this look at the run's timer.
        BlockCurveValues valuesAt(float timer) const;

        // Holds shares of the curves, so no other curve can take their keys'
        // place while the batch runs.
        TransitionBlockLook look;
        // The look's bytes, as fits compares them.
        std::array<std::uint64_t, sizeof(TransitionBlockLook) / sizeof(std::uint64_t)> words;
    };

    BlockBatch(World& world, const TransitionBlock& first, float timer);
    // The chunks of batches that ended, kept for the next ones so that
    // starting a group allocates nothing once a few have run.
    static std::vector<ChunkList>& spareLists();
    Run& run(std::uint32_t index) { return (*chunks_[index / kChunkRuns])[index % kChunkRuns]; }
    static Routine drive(World& world, const TransitionBlock& first, float timer);
    void add(TransitionBlock& block, std::int32_t skip);
    // One fixed step of every run; false once none is left.
    bool step();
    void end(std::uint32_t index);
    // What the batch adds to the scheduler's count of routines, so that each
    // run counts as the routine it stands for.
    void countRuns(std::int32_t count);

    World* world_;
    SlotId routine_;
    float timer_;
    Look look_;
    ChunkList chunks_;
    std::uint32_t runCount_ = 0;
    std::uint32_t liveRuns_ = 0;
    std::int32_t counted_ = 0;
};

}  // namespace beatpad
