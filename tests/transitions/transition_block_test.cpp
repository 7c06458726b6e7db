#include "transitions/transition_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/random_source.h"
#include "transition_test_scene.h"

namespace beatpad {
namespace {

using testing::constant;
using testing::line;
using testing::setRestingCurves;

constexpr float kStep = 0.25f;  // exact in binary, so timers add up exactly

// One block as a grid would place it: cell centre (3, -2), size 2, a red
// sprite, turned 30 degrees.
class BlockTest : public ::testing::Test {
  protected:
    BlockTest() {
        SceneObject& object = *world.createObject("Block");
        object.transform().setLocalPosition({3.0f, -2.0f, 0.0f});
        object.transform().setLocalScale({2.0f, 2.0f, 0.0f});
        object.transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
        renderer = &object.addComponent<SpriteRenderer>();
        renderer->colour = {1.0f, 0.0f, 0.0f, 0.8f};
        block = &object.addComponent<TransitionBlock>();
        setRestingCurves(*block);
        block->_animationTime = 1.0f;
        block->_skipEveryXBlockUpdates = 1;
        block->_transitionType = TransitionType::Out;
    }

    Transform& transform() { return block->transform(); }
    // The engine starts the block at the beginning of the next frame.
    void startByEngine() { world.runFrame(kStep); }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.runFrame(kStep);
        }
    }

    static WorldSettings settings() {
        WorldSettings s;
        s.fixedStep = kStep;
        return s;
    }

    World world{settings()};
    SpriteRenderer* renderer = nullptr;
    TransitionBlock* block = nullptr;
};

TEST_F(BlockTest, AddingABlockAddsASpriteRenderer) {
    SceneObject& bare = *world.createObject("Bare");
    bare.addComponent<TransitionBlock>();
    EXPECT_NE(bare.getComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(block->object().components().size(), 2u) << "an existing renderer is kept";
}

TEST_F(BlockTest, OutBlockGrowsFromNothingToItsCell) {
    block->_xScaleOverTime = line(0.0f, 1.0f);
    block->_yScaleOverTime = line(0.0f, 1.0f);
    startByEngine();
    EXPECT_EQ(transform().localScale(), glm::vec3(0.0f, 0.0f, 0.0f));

    block->StartTransition();
    step(2);
    EXPECT_FLOAT_EQ(transform().localScale().x, 2.0f * 0.5f);
    step(2);
    EXPECT_EQ(transform().localScale(), glm::vec3(2.0f, 2.0f, 0.0f));
}

TEST_F(BlockTest, InBlockShrinksFromItsCellToNothing) {
    block->_transitionType = TransitionType::In;
    block->_xScaleOverTime = line(0.0f, 1.0f);
    block->_yScaleOverTime = line(0.0f, 1.0f);
    startByEngine();
    EXPECT_EQ(transform().localScale(), glm::vec3(2.0f, 2.0f, 0.0f));

    block->StartTransition();
    step(1);
    EXPECT_FLOAT_EQ(transform().localScale().y, 2.0f * 0.75f);
    step(3);
    EXPECT_EQ(transform().localScale(), glm::vec3(0.0f, 0.0f, 0.0f));
}

TEST_F(BlockTest, PositionOffsetsAreInBlockSizes) {
    block->_xPositionOverTime = line(0.5f, 0.0f);
    block->_yPositionOverTime = line(-1.0f, 0.0f);
    startByEngine();
    EXPECT_EQ(transform().localPosition(), glm::vec3(3.0f + 0.5f * 2.0f, -2.0f - 2.0f, 0.0f));

    block->StartTransition();
    step(4);
    EXPECT_EQ(transform().localPosition(), glm::vec3(3.0f, -2.0f, 0.0f));
}

TEST_F(BlockTest, RotationTurnsAboutZOnlyFromTheStartAngle) {
    transform().setLocalEulerAngles({10.0f, 20.0f, 30.0f});
    block->_rotationOverTime = constant(0.25f);
    startByEngine();
    glm::vec3 angles = transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-4f);
    EXPECT_NEAR(angles.y, 0.0f, 1e-4f);
    // The start angle is the z Euler angle of the (10, 20, 30) rotation.
    const float startZ = eulerDegreesFromQuat(quatFromEulerDegrees({10.0f, 20.0f, 30.0f})).z;
    ASSERT_NE(startZ, 30.0f);
    EXPECT_NEAR(angles.z, std::fmod(startZ + 90.0f, 360.0f), 1e-3f);
}

TEST_F(BlockTest, AlphaReplacesTheColoursAlphaOnly) {
    block->_alphaOverTime = constant(0.3f);
    startByEngine();
    EXPECT_EQ(renderer->colour, (Colour{1.0f, 0.0f, 0.0f, 0.3f}));
}

// Blocks of one template share their curves and step together, so their
// curves may be worked out once for all of them; a block that differs from
// its neighbour in a single curve still shows its own.
struct OneCurveApart {
    const char* name;
    KeyframedCurve TransitionBlock::*curve;
    float twinValue;
    // The channel's curve value as the block shows it (cell size 2, cell
    // centre (3, -2), start angle 30 degrees).
    float (*shown)(const TransitionBlock&);
    float restingValue;
};

void PrintTo(const OneCurveApart& c, std::ostream* os) {
    *os << c.name;
}

class BlocksOneCurveApart : public BlockTest,
                            public ::testing::WithParamInterface<OneCurveApart> {};

TEST_P(BlocksOneCurveApart, EachShowsItsOwnCurve) {
    const OneCurveApart& c = GetParam();
    SceneObject& other = *world.createObject("Twin");
    other.transform().setLocalPosition(transform().localPosition());
    other.transform().setLocalScale(transform().localScale());
    other.transform().setLocalEulerAngles(transform().localEulerAngles());
    other.addComponent<SpriteRenderer>().colour = renderer->colour;
    TransitionBlock& twin = other.addComponent<TransitionBlock>();
    twin._xScaleOverTime = block->_xScaleOverTime;
    twin._yScaleOverTime = block->_yScaleOverTime;
    twin._xPositionOverTime = block->_xPositionOverTime;
    twin._yPositionOverTime = block->_yPositionOverTime;
    twin._rotationOverTime = block->_rotationOverTime;
    twin._alphaOverTime = block->_alphaOverTime;
    twin.*c.curve = constant(c.twinValue);
    twin._animationTime = block->_animationTime;
    twin._skipEveryXBlockUpdates = 1;
    twin._transitionType = block->_transitionType;

    startByEngine();
    EXPECT_NEAR(c.shown(*block), c.restingValue, 1e-4f) << "at the start";
    EXPECT_NEAR(c.shown(twin), c.twinValue, 1e-4f) << "at the start";
    block->StartTransition();
    twin.StartTransition();
    step(2);
    EXPECT_NEAR(c.shown(*block), c.restingValue, 1e-4f) << "half way";
    EXPECT_NEAR(c.shown(twin), c.twinValue, 1e-4f) << "half way";
}

INSTANTIATE_TEST_SUITE_P(
    Curves, BlocksOneCurveApart,
    ::testing::Values(
        OneCurveApart{"XScale", &TransitionBlock::_xScaleOverTime, 0.5f,
                      [](const TransitionBlock& b) { return b.transform().localScale().x / 2.0f; },
                      1.0f},
        OneCurveApart{"YScale", &TransitionBlock::_yScaleOverTime, 0.5f,
                      [](const TransitionBlock& b) { return b.transform().localScale().y / 2.0f; },
                      1.0f},
        OneCurveApart{"XPosition", &TransitionBlock::_xPositionOverTime, 0.5f,
                      [](const TransitionBlock& b) {
                          return (b.transform().localPosition().x - 3.0f) / 2.0f;
                      },
                      0.0f},
        OneCurveApart{"YPosition", &TransitionBlock::_yPositionOverTime, 0.5f,
                      [](const TransitionBlock& b) {
                          return (b.transform().localPosition().y + 2.0f) / 2.0f;
                      },
                      0.0f},
        OneCurveApart{"Rotation", &TransitionBlock::_rotationOverTime, 0.125f,
                      [](const TransitionBlock& b) {
                          return (b.transform().localEulerAngles().z - 30.0f) / 360.0f;
                      },
                      0.0f},
        OneCurveApart{"Alpha", &TransitionBlock::_alphaOverTime, 0.3f,
                      [](const TransitionBlock& b) {
                          return b.object().getComponent<SpriteRenderer>()->colour.a;
                      },
                      1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockTest, SwitchedOffChannelsAreNeverWritten) {
    block->_xScaleOverTime = line(0.0f, 1.0f);
    block->_xPositionOverTime = line(1.0f, 0.0f);
    block->_rotationOverTime = line(0.5f, 0.0f);
    block->_alphaOverTime = line(0.0f, 1.0f);
    block->_useScale = false;
    block->_usePosition = false;
    block->_useRotation = false;
    block->_useAlpha = false;
    const glm::quat rotation = transform().localRotation();
    startByEngine();
    block->StartTransition();
    step(5);
    EXPECT_EQ(transform().localScale(), glm::vec3(2.0f, 2.0f, 0.0f));
    EXPECT_EQ(transform().localPosition(), glm::vec3(3.0f, -2.0f, 0.0f));
    EXPECT_EQ(transform().localRotation(), rotation);
    EXPECT_EQ(renderer->colour, (Colour{1.0f, 0.0f, 0.0f, 0.8f}));
}

// What a channel writes is seen by overwriting it between steps: an unchanged
// value is not written again, so the overwrite survives.
TEST_F(BlockTest, UnchangedValuesAreNotWrittenAgain) {
    block->_xScaleOverTime = KeyframedCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}});
    block->_alphaOverTime = line(0.0f, 1.0f);
    startByEngine();
    block->StartTransition();  // t = 0
    step(2);                   // t = 0.5: scale reaches 1 and is written
    transform().setLocalScale({7.0f, 7.0f, 7.0f});
    renderer->colour.a = 7.0f;
    step(1);  // t = 0.75: same scale, new alpha
    EXPECT_EQ(transform().localScale(), glm::vec3(7.0f, 7.0f, 7.0f));
    EXPECT_EQ(renderer->colour.a, 0.75f);
}

TEST_F(BlockTest, ZeroAnimationTimeShowsTheFinalLookAtOnce) {
    block->_animationTime = 0.0f;
    block->_alphaOverTime = line(0.0f, 1.0f);
    startByEngine();
    ASSERT_EQ(renderer->colour.a, 0.0f);
    const auto routinesBefore = world.routines().runningCount();
    block->StartTransition();
    EXPECT_EQ(renderer->colour.a, 1.0f);
    EXPECT_EQ(world.routines().runningCount(), routinesBefore);
}

TEST_F(BlockTest, NeverStartedBlockKeepsItsStartLook) {
    block->_alphaOverTime = line(0.0f, 1.0f);
    startByEngine();
    step(10);
    EXPECT_EQ(renderer->colour.a, 0.0f);
}

TEST_F(BlockTest, StartedTwiceAnimatesUntilTheLaterRoutineEnds) {
    block->_alphaOverTime = line(0.0f, 1.0f);
    startByEngine();
    block->StartTransition();
    step(2);
    block->StartTransition();  // the second routine is at t = 0, the first at 0.5
    step(2);                   // the first reaches its end and shows 1; the second writes 0.5
    EXPECT_EQ(renderer->colour.a, 0.5f);
    step(2);
    EXPECT_EQ(renderer->colour.a, 1.0f);
}

TEST_F(BlockTest, StartedBeforeTheEngineStartedItCapturesItsStartFirst) {
    block->_xScaleOverTime = line(0.0f, 1.0f);
    block->StartTransition();
    // Before the first frame the time delta is 0, so the first step adds no time.
    step(5);
    EXPECT_EQ(transform().localScale(), glm::vec3(2.0f, 2.0f, 0.0f));
}

// Which steps of the animation update the block, for a skip setting and the
// skip start the block draws.
struct SkipCase {
    int every;
    int drawnStart;
    std::string pattern;  // one letter per step from the first: u update, s skip
};

class BlockSkipping : public BlockTest, public ::testing::WithParamInterface<SkipCase> {};

// A seed under which the shared source's next draw in [0, every) is `wanted`.
std::uint64_t seedDrawing(int every, int wanted) {
    for (std::uint64_t seed = 1;; ++seed) {
        RandomSource::shared().seed(seed);
        if (RandomSource::shared().range(0, every) == wanted) {
            return seed;
        }
    }
}

TEST_P(BlockSkipping, SkipsOneStepInEvery) {
    const SkipCase& c = GetParam();
    const int steps = static_cast<int>(c.pattern.size());
    block->_skipEveryXBlockUpdates = c.every;
    block->_animationTime = kStep * static_cast<float>(steps);
    block->_alphaOverTime = line(0.0f, 1.0f);
    // Started as In it shows alpha 1, so the first Out step (alpha 0) is a
    // visible write.
    block->_transitionType = TransitionType::In;
    startByEngine();
    block->_transitionType = TransitionType::Out;

    RandomSource::shared().seed(seedDrawing(c.every, c.drawnStart));
    // An update at step i writes alpha i / steps; a skipped step leaves an
    // earlier value.
    std::string seen;
    for (int i = 0; i < steps; ++i) {
        if (i == 0) {
            block->StartTransition();
        } else {
            step();
        }
        const float updated = kStep * static_cast<float>(i) / block->_animationTime;
        seen += renderer->colour.a == updated ? 'u' : 's';
    }
    EXPECT_EQ(seen, c.pattern);
    step();
    EXPECT_EQ(renderer->colour.a, 1.0f) << "the final look comes however many steps were skipped";
}

INSTANTIATE_TEST_SUITE_P(Table, BlockSkipping,
                         ::testing::Values(SkipCase{1, 0, "uuuuuu"}, SkipCase{3, 0, "uuusuusuus"},
                                           SkipCase{3, 2, "usuusuusu"}, SkipCase{2, 0, "uusus"},
                                           SkipCase{2, 1, "usus"}, SkipCase{0, 0, "ssss"}),
                         [](const auto& info) {
                             return "Every" + std::to_string(info.param.every) + "DrawnFrom" +
                                    std::to_string(info.param.drawnStart);
                         });

}  // namespace
}  // namespace beatpad
