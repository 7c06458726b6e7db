// A frame runs the fixed steps its game time holds, up to the number that the
// clamped frame delta holds at time scale 1; a faster time scale or a fixed
// step too short for any frame loop cannot keep a frame from ending.
#include <gtest/gtest.h>

#include <string>

#include "platform/world.h"

namespace beatpad {
namespace {

class StepCounter : public Component {
  public:
    int steps = 0;
    void onFixedStep() override { ++steps; }
};

struct FrameOfSteps {
    const char* label;
    double fixedStep;
    float timeScale;
    int expectedSteps;  // in a frame of the clamped delta, 0.25 s
};

void PrintTo(const FrameOfSteps& c, std::ostream* out) {
    *out << c.label;
}

class FixedStepsPerFrame : public ::testing::TestWithParam<FrameOfSteps> {};

TEST_P(FixedStepsPerFrame, AreBoundedByTheClampedFrameDelta) {
    const FrameOfSteps& c = GetParam();
    WorldSettings settings;
    settings.fixedStep = c.fixedStep;
    World world(settings);
    StepCounter& counter = world.createObject("Counter")->addComponent<StepCounter>();
    world.setTimeScale(c.timeScale);
    world.runFrame(1.0);
    EXPECT_EQ(counter.steps, c.expectedSteps);
    counter.steps = 0;
    world.runFrame(0.0);
    EXPECT_EQ(counter.steps, 0) << "the steps beyond the bound are let go, not owed";
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedStepsPerFrame,
    ::testing::Values(FrameOfSteps{"DefaultStep", 0.02, 1.0f, 12},
                      FrameOfSteps{"SlowMotion", 0.02, 0.3f, 3},
                      FrameOfSteps{"ShortestProjectStep", 0.001, 1.0f, 250},
                      FrameOfSteps{"FastTimeScale", 0.02, 1000.0f, 14},
                      FrameOfSteps{"FastTimeScaleShortStep", 0.001, 1000.0f, 251}),
    [](const auto& info) { return std::string(info.param.label); });

// Below the slack of time comparisons a step never catches up, so every frame
// runs the most steps any frame may.
TEST(FixedStepsPerFrame, AStepTooShortForAnyLoopStillEndsEachFrame) {
    WorldSettings settings;
    settings.fixedStep = 1e-40;
    World world(settings);
    StepCounter& counter = world.createObject("Counter")->addComponent<StepCounter>();
    for (int frame = 0; frame < 2; ++frame) {
        counter.steps = 0;
        world.runFrame(1.0 / 60.0);
        EXPECT_EQ(counter.steps, static_cast<int>(kMostFixedStepsPerFrame));
    }
}

}  // namespace
}  // namespace beatpad
