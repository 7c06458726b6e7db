// Grids of blocks stepped by the engine against each block worked out on its
// own, straight from its curves: whatever the blocks share, and whenever each
// starts, every block writes exactly what it would write alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/random_source.h"
#include "transition_test_scene.h"
#include "transitions/transition_block.h"

namespace beatpad {
namespace {

constexpr float kStep = 0.02f;
// Enough blocks that a batch keeps its runs in several chunks, and blocks
// started twice in one step more still.
constexpr int kColumns = 13;
constexpr int kRows = 11;
constexpr int kBlocks = kColumns * kRows;

KeyframedCurve curve(std::vector<Keyframe> keys) {
    return KeyframedCurve(std::move(keys));
}

// Two looks made apart; `lookB` has the same shape as `lookA` with other numbers.
struct Look {
    KeyframedCurve xScale, yScale, xPosition, yPosition, rotation, alpha;
};

Look lookA() {
    return {curve({{0.0f, 0.0f, 0.0f, 0.6f}, {0.5f, 1.15f, 0.0f, 0.0f}, {1.0f, 1.0f, -3.0f, 0.0f}}),
            curve({{0.0f, 0.0f, 0.0f, 0.6f}, {0.5f, 1.15f, 0.0f, 0.0f}, {1.0f, 1.0f, -3.0f, 0.0f}}),
            curve({{0.0f, 0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}),
            curve({{0.0f, -0.25f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}),
            curve({{0.0f, -0.25f, 0.0f, 0.5f}, {1.0f, 0.0f, 0.0f, 0.0f}}),
            curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.4f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}})};
}

Look lookB() {
    return {curve({{0.0f, 0.2f, 0.0f, 1.0f}, {0.7f, 1.3f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 0.0f}}),
            curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}),
            curve({{0.0f, -1.0f, 0.0f, 0.0f}, {0.3f, -1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}),
            curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}),
            curve({{0.0f, 1.0f, 0.0f, -2.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}),
            curve({{0.0f, 0.3f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.0f}})};
}

// One curve for every channel: a single key list.
Look allOf(const KeyframedCurve& one) {
    return {one, one, one, one, one, one};
}

void wear(TransitionBlock& block, const Look& look) {
    block._xScaleOverTime = look.xScale;
    block._yScaleOverTime = look.yScale;
    block._xPositionOverTime = look.xPosition;
    block._yPositionOverTime = look.yPosition;
    block._rotationOverTime = look.rotation;
    block._alphaOverTime = look.alpha;
}

// One block worked out on its own: the block animation as a plain
// evaluation of its own curves at its own progress, with its own caches.
class SoloBlock {
  public:
    struct Writes {
        glm::vec3 scale;
        glm::vec3 position;
        glm::quat rotation;
        Colour colour;
    };

    SoloBlock(const TransitionBlock& block, const Transform& placed, Colour colour)
        : block_(&block),
          startScale_(placed.localScale()),
          startPosition_(placed.localPosition()),
          startRotation_(placed.localEulerAngles().z),
          writes_{placed.localScale(), placed.localPosition(), placed.localRotation(), colour} {
        if (placed.localRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
            startRotation_ = 0.0f;
        }
        apply(block_->_transitionType == TransitionType::In ? 1.0f : 0.0f);
    }

    void start(RandomSource& draws, float delta) {
        const int every = block_->_skipEveryXBlockUpdates;
        runs_.push_back({0.0f, every == 1 ? 0 : draws.range(0, every)});
        stepRun(runs_.back(), delta);
    }

    // One fixed step of every running routine, in the order they started.
    void step() {
        for (Run& run : runs_) {
            stepRun(run, kStep);
        }
    }

    const Writes& writes() const { return writes_; }
    void keepSettings() {
        kept_ = std::make_unique<TransitionBlock>(*block_);
        block_ = kept_.get();
    }
    // The routines of the block that run still.
    int running() const {
        int count = 0;
        for (const Run& run : runs_) {
            count += run.ended ? 0 : 1;
        }
        return count;
    }

  private:
    static constexpr float kNotWritten = std::numeric_limits<float>::max();
    struct Run {
        float timer;
        int skip;
        bool ended = false;
    };

    void stepRun(Run& run, float delta) {
        if (run.ended) {
            return;
        }
        const bool in = block_->_transitionType == TransitionType::In;
        if (!(run.timer < block_->_animationTime)) {
            apply(in ? 0.0f : 1.0f);
            run.ended = true;
            return;
        }
        const int every = block_->_skipEveryXBlockUpdates;
        if (every == 1 || run.skip < every) {
            const float progress = run.timer / block_->_animationTime;
            apply(in ? 1.0f - progress : progress);
            ++run.skip;
        } else {
            run.skip = 1;
        }
        run.timer += delta;
    }

    static bool same(float a, float b) {
        return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
    }

    void apply(float t) {
        if (block_->_useScale) {
            const float sx = startScale_.x * block_->_xScaleOverTime.evaluate(t);
            const float sy = startScale_.y * block_->_yScaleOverTime.evaluate(t);
            if (!same(sx, last_[0]) || !same(sy, last_[1])) {
                writes_.scale = {sx, sy, startScale_.z};
                last_[0] = sx;
                last_[1] = sy;
            }
        }
        if (block_->_usePosition) {
            const float px =
                startPosition_.x + block_->_xPositionOverTime.evaluate(t) * startScale_.x;
            const float py =
                startPosition_.y + block_->_yPositionOverTime.evaluate(t) * startScale_.y;
            if (!same(px, last_[2]) || !same(py, last_[3])) {
                writes_.position = {px, py, startPosition_.z};
                last_[2] = px;
                last_[3] = py;
            }
        }
        if (block_->_useRotation) {
            const float r = startRotation_ + block_->_rotationOverTime.evaluate(t) * 360.0f;
            if (!same(r, last_[4])) {
                writes_.rotation = glm::angleAxis(glm::radians(r), glm::vec3(0.0f, 0.0f, 1.0f));
                last_[4] = r;
            }
        }
        if (block_->_useAlpha) {
            const float a = block_->_alphaOverTime.evaluate(t);
            if (!same(a, last_[5])) {
                writes_.colour.a = a;
                last_[5] = a;
            }
        }
    }

    const TransitionBlock* block_;
    // The settings of a block that goes, which its last frame still steps.
    std::unique_ptr<TransitionBlock> kept_;
    glm::vec3 startScale_;
    glm::vec3 startPosition_;
    float startRotation_;
    float last_[6] = {kNotWritten, kNotWritten, kNotWritten, kNotWritten, kNotWritten, kNotWritten};
    Writes writes_;
    std::vector<Run> runs_;
};

class GridRun;

struct GridCase {
    std::string name;
    // Settings of block i (its look, direction, skipping, channels, start turn).
    std::function<void(int, TransitionBlock&)> configure;
    // The steps at which block i is started, 0 the first; none leaves it
    // waiting, and -1 starts it before the engine has started it.
    std::function<std::vector<int>(int)> startSteps;
    // Run before step `step` on block i, for changes made during the animation.
    std::function<void(int step, int, TransitionBlock&)> between = nullptr;
    // Run before the frame of step `step`: time scale, frame length, objects
    // destroyed.
    std::function<void(int step, GridRun&)> beforeFrame = nullptr;
};

// Counts the fixed steps a world runs, and marks what it is given for
// destruction in the next one, before the blocks' routines run in it.
class StepWatch final : public Component {
  public:
    int steps = 0;
    std::vector<ObjectRef> doomed;

    void onFixedStep() override {
        ++steps;
        for (const ObjectRef& object : doomed) {
            world().destroy(object);
        }
        doomed.clear();
    }
};

// What a case may do to the world between frames.
class GridRun {
  public:
    GridRun(World& world, SceneObject& grid, std::vector<TransitionBlock*>& blocks,
            StepWatch& watch)
        : world(world), grid_(grid), blocks_(blocks), watch_(watch) {}

    World& world;
    double frameSeconds = kStep;
    // The blocks that go at the end of this frame.
    std::vector<int> going;

    void destroyBlock(int i) {
        world.destroy(&blocks_[i]->object());
        going.push_back(i);
    }
    // Marked from inside the frame's first fixed step.
    void destroyBlockInStep(int i) {
        watch_.doomed.push_back(&blocks_[i]->object());
        going.push_back(i);
    }
    void destroyGrid() {
        world.destroy(&grid_);
        for (int i = 0; i < kBlocks; ++i) {
            going.push_back(i);
        }
    }

  private:
    SceneObject& grid_;
    std::vector<TransitionBlock*>& blocks_;
    StepWatch& watch_;
};

std::string caseName(const ::testing::TestParamInfo<GridCase>& info) {
    return info.param.name;
}

void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.name;
}

std::uint32_t bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Bit for bit: a cache handing out a value for the wrong progress, curve or
// angle rarely misses by much, so nothing is allowed to round differently.
void expectSameBits(const SoloBlock::Writes& expected, const Transform& transform,
                    const Colour& colour, const std::string& where) {
    const glm::vec3 scale = transform.localScale();
    const glm::vec3 position = transform.localPosition();
    const glm::quat rotation = transform.localRotation();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(bits(scale[i]), bits(expected.scale[i])) << where << " scale " << i;
        ASSERT_EQ(bits(position[i]), bits(expected.position[i])) << where << " position " << i;
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(bits(rotation[i]), bits(expected.rotation[i])) << where << " rotation " << i;
    }
    ASSERT_EQ(bits(colour.r), bits(expected.colour.r)) << where;
    ASSERT_EQ(bits(colour.g), bits(expected.colour.g)) << where;
    ASSERT_EQ(bits(colour.b), bits(expected.colour.b)) << where;
    ASSERT_EQ(bits(colour.a), bits(expected.colour.a)) << where << " alpha";
}

class BlockGridWrites : public ::testing::TestWithParam<GridCase> {};

TEST_P(BlockGridWrites, EveryBlockWritesWhatItWouldWriteAlone) {
    const GridCase& c = GetParam();
    WorldSettings settings;
    settings.fixedStep = kStep;
    World world(settings);
    SceneObject& grid = *world.createObject("Grid");
    std::vector<TransitionBlock*> blocks;
    std::vector<SpriteRenderer*> renderers;
    for (int i = 0; i < kBlocks; ++i) {
        SceneObject& object = *world.createObject("Block", &grid.transform());
        object.transform().setLocalPosition({0.1f * static_cast<float>(i % kColumns),
                                             0.1f * static_cast<float>(i / kColumns), 0.0f});
        object.transform().setLocalScale({0.1f, 0.1f, 0.0f});
        renderers.push_back(&object.addComponent<SpriteRenderer>());
        renderers.back()->colour = {0.62f, 0.42f, 0.98f, 1.0f};
        auto& block = object.addComponent<TransitionBlock>();
        block._animationTime = 0.25f;
        block._transitionType = TransitionType::Out;
        block._skipEveryXBlockUpdates = 1;
        c.configure(i, block);
        blocks.push_back(&block);
    }
    std::vector<SoloBlock> solo;
    for (int i = 0; i < kBlocks; ++i) {
        solo.emplace_back(*blocks[i], blocks[i]->transform(), renderers[i]->colour);
    }
    StepWatch& watch = world.createObject("Watch")->addComponent<StepWatch>();
    GridRun run(world, grid, blocks, watch);
    std::vector<bool> gone(kBlocks, false);
    RandomSource::shared().seed(15);
    RandomSource draws;
    draws.seed(15);
    // Step -1 comes before the first frame, in which the engine starts every
    // block.
    for (int step = -1; step < 20; ++step) {
        if (step >= 0) {
            run.frameSeconds = kStep;
            run.going.clear();
            if (c.beforeFrame) {
                c.beforeFrame(step, run);
            }
            for (int i : run.going) {
                solo[i].keepSettings();
            }
            const int stepsBefore = watch.steps;
            world.runFrame(run.frameSeconds);
            for (int k = stepsBefore; k < watch.steps; ++k) {
                for (int i = 0; i < kBlocks; ++i) {
                    if (!gone[i]) {
                        solo[i].step();
                    }
                }
            }
            for (int i : run.going) {
                gone[i] = true;
            }
        }
        for (int i = 0; i < kBlocks; ++i) {
            if (c.between && !gone[i]) {
                c.between(step, i, *blocks[i]);
            }
        }
        for (int i = 0; i < kBlocks; ++i) {
            for (int at : c.startSteps(i)) {
                if (at == step && !gone[i]) {
                    const float delta = world.deltaTime();
                    blocks[i]->StartTransition();
                    solo[i].start(draws, delta);
                }
            }
        }
        int running = 0;
        for (int i = 0; i < kBlocks; ++i) {
            running += gone[i] ? 0 : solo[i].running();
            // Before the first frame only a block started has its start look.
            if (gone[i] || (step < 0 && solo[i].running() == 0)) {
                continue;
            }
            expectSameBits(solo[i].writes(), blocks[i]->transform(), renderers[i]->colour,
                           "step " + std::to_string(step) + " block " + std::to_string(i));
        }
        ASSERT_EQ(world.routines().runningCount(), static_cast<std::uint32_t>(running))
            << "step " << step << ": each run counts as a routine";
    }
}

std::vector<int> together(int) {
    return {0};
}

// Blocks start in three waves, interleaved across the grid.
std::vector<int> staggered(int i) {
    return {i % 3 * 2};
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlockGridWrites,
    ::testing::Values(
        GridCase{"OneSharedLookStartedTogether",
                 [](int, TransitionBlock& b) {
                     static const Look look = lookA();
                     wear(b, look);
                 },
                 together},
        GridCase{"TwoLooksAlternating",
                 [](int i, TransitionBlock& b) {
                     static const Look a = lookA();
                     static const Look b2 = lookB();
                     wear(b, i % 2 == 0 ? a : b2);
                 },
                 together},
        GridCase{"EqualKeysMadeApartPerBlock", [](int, TransitionBlock& b) { wear(b, lookA()); },
                 together},
        GridCase{"OneLookStaggeredStarts",
                 [](int, TransitionBlock& b) {
                     static const Look look = lookA();
                     wear(b, look);
                 },
                 staggered},
        GridCase{"TwoLooksStaggeredBothDirections",
                 [](int i, TransitionBlock& b) {
                     static const Look a = lookA();
                     static const Look b2 = lookB();
                     wear(b, i % 3 == 0 ? b2 : a);
                     b._transitionType = i % 4 < 2 ? TransitionType::In : TransitionType::Out;
                 },
                 [](int i) {
                     return std::vector<int>{i % 4, i % 4 + 5};
                 }},
        GridCase{"SkippingWithDrawnStarts",
                 [](int i, TransitionBlock& b) {
                     static const Look look = lookA();
                     wear(b, look);
                     b._skipEveryXBlockUpdates = i % 2 == 0 ? 3 : 2;
                 },
                 staggered},
        GridCase{"ChannelsAndStartTurnsDiffer",
                 [](int i, TransitionBlock& b) {
                     static const Look look = lookB();
                     wear(b, look);
                     b._useScale = i % 2 == 0;
                     b._usePosition = i % 3 != 0;
                     b._useRotation = i % 5 != 1;
                     b._useAlpha = i % 4 != 2;
                     if (i % 3 == 1) {
                         b.transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
                     }
                     b._animationTime = i % 2 == 0 ? 0.25f : 0.2f;
                 },
                 together},
        // New keys given between steps may take the place of keys just let go.
        GridCase{"CurvesReplacedDuringTheAnimation",
                 [](int, TransitionBlock& b) { wear(b, lookA()); }, together,
                 [](int step, int i, TransitionBlock& b) {
                     if (step == 4) {
                         wear(b, i % 2 == 0 ? lookB() : lookA());
                     }
                 }},
        // A block whose time or direction changes no longer has its batch's
        // look: it ends at its own time and runs its own way.
        GridCase{"TimeAndDirectionChangedDuringTheAnimation",
                 [](int, TransitionBlock& b) {
                     static const Look look = lookA();
                     wear(b, look);
                 },
                 together,
                 [](int step, int i, TransitionBlock& b) {
                     if (step == 3 && i % 3 == 1) {
                         b._animationTime = 0.1f;
                     } else if (step == 5 && i % 3 == 2) {
                         b._transitionType = TransitionType::In;
                     } else if (step == 6 && i % 5 == 0) {
                         b._animationTime = 0.5f;
                     }
                 }},
        // The last block's start look filled the cache last. Its keys are let
        // go and new ones made, which may take their place, before it starts
        // at the same progress.
        GridCase{"KeysMadeAgainBeforeTheSameProgress",
                 [](int, TransitionBlock& b) { wear(b, allOf(testing::line(0.0f, 1.0f))); },
                 [](int i) { return std::vector<int>{i == kBlocks - 1 ? 0 : 1}; },
                 [](int step, int i, TransitionBlock& b) {
                     if (step == 0 && i == kBlocks - 1) {
                         wear(b, Look{});
                         wear(b, allOf(testing::line(1.0f, 0.5f)));
                     }
                 }},
        GridCase{"SomeBlocksNeverStarted",
                 [](int, TransitionBlock& b) {
                     static const Look look = lookA();
                     wear(b, look);
                     b._transitionType = TransitionType::In;
                 },
                 [](int i) { return i % 4 == 3 ? std::vector<int>{} : std::vector<int>{1}; }},
        GridCase{"StartedTwiceInOneStepAndAgainLater",
                 [](int i, TransitionBlock& b) {
                     static const Look look = lookA();
                     wear(b, look);
                     b._skipEveryXBlockUpdates = i % 3 == 0 ? 2 : 1;
                 },
                 [](int i) {
                     return i % 2 == 0 ? std::vector<int>{0, 0, 3} : std::vector<int>{0, 3, 3};
                 }},
        GridCase{"StartedBeforeTheEngineStartedThem",
                 [](int, TransitionBlock& b) {
                     static const Look look = lookA();
                     wear(b, look);
                 },
                 [](int i) {
                     return i % 2 == 0 ? std::vector<int>{-1} : std::vector<int>{-1, 0};
                 }},
        GridCase{"DestroyedWhileTheyRun", [](int, TransitionBlock& b) { wear(b, lookA()); },
                 together, nullptr,
                 [](int step, GridRun& run) {
                     if (step == 3) {
                         run.destroyBlock(0);
                         run.destroyBlockInStep(7);
                         run.destroyBlockInStep(kBlocks - 1);
                     }
                     if (step == 6) {
                         run.destroyBlockInStep(8);
                     }
                 }},
        GridCase{"GridDestroyedWhileItsBlocksRun",
                 [](int, TransitionBlock& b) {
                     static const Look look = lookB();
                     wear(b, look);
                 },
                 staggered, nullptr,
                 [](int step, GridRun& run) {
                     if (step == 5) {
                         run.destroyGrid();
                     }
                 }},
        // Time scale 0 holds the steps; 2.5 runs two or three a frame, and
        // blocks started after such a frame take its longer delta first.
        GridCase{"TimeScaleChangedDuringTheRun",
                 [](int, TransitionBlock& b) {
                     static const Look look = lookA();
                     wear(b, look);
                 },
                 [](int i) { return std::vector<int>{i % 4 * 2}; }, nullptr,
                 [](int step, GridRun& run) {
                     if (step == 2) {
                         run.world.setTimeScale(0.0f);
                     } else if (step == 4) {
                         run.world.setTimeScale(2.5f);
                     } else if (step == 7) {
                         run.world.setTimeScale(1.0f);
                     }
                 }},
        // A stalled frame runs several steps at once, and past the cap lets
        // the rest go.
        GridCase{"LongFramesSkipSteps",
                 [](int i, TransitionBlock& b) {
                     static const Look look = lookA();
                     wear(b, look);
                     b._animationTime = 2.0f;
                     b._skipEveryXBlockUpdates = i % 2 == 0 ? 1 : 3;
                 },
                 staggered, nullptr,
                 [](int step, GridRun& run) {
                     if (step == 1) {
                         run.frameSeconds = 0.1;
                     } else if (step == 3) {
                         run.world.setTimeScale(8.0f);
                         run.frameSeconds = 0.25;
                     } else if (step == 4) {
                         run.world.setTimeScale(1.0f);
                     }
                 }}),
    caseName);

}  // namespace
}  // namespace beatpad
