/*
 * Drives a World frame by frame and checks when suspended routines, delayed calls and fixed steps
 * run. Routines write what they did into a local journal through the component that owns them, and
 * the tests compare that journal, step counts or the running count between frames. Starting a
 * routine runs it up to its first wait; after that runFrame moves it on. Destroying an object
 * takes effect at the end of a frame, which decides whether its routine gets one more step and
 * when another routine waiting for it resumes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/world.h"
#include "support/captured_log.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::LogLine;
using Journal = std::vector<std::string>;

class Runner : public Component {
  public:
    Journal* journal = nullptr;
    void note(const std::string& s) { journal->push_back(s); }
    void later() { note("later"); }
};

// waitName uses these values as indexes into its table of names, so the two orders must match.
enum class Wait { FixedStep, Frame, Seconds, Condition };

struct WaitCase {
    const char* name;
    Wait wait;
    float seconds;  // for Seconds
    float timeScale;
    double frameLength;
    int framesUntilResumed;  // -1: not within 20 frames
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

Runner& addRunner(World& world, const char* name, Journal& journal) {
    auto& runner = world.createObject(name)->addComponent<Runner>();
    runner.journal = &journal;
    return runner;
}

// The flag is held by reference and read again on later frames, so the caller's bool must outlive
// the wait. Only Wait::Condition reads it, and only Wait::Seconds uses seconds.
Routine waitOnce(Runner& r, Wait wait, float seconds, const bool& flag) {
    r.note("begin");
    switch (wait) {
        case Wait::FixedStep:
            co_await nextFixedStep();
            break;
        case Wait::Frame:
            co_await nextFrame();
            break;
        case Wait::Seconds:
            co_await waitSeconds(seconds);
            break;
        case Wait::Condition:
            co_await waitUntil([&flag] { return flag; });
            break;
    }
    r.note("resumed");
}

TEST_P(RoutineWaits, ResumesAfterExpectedFrames) {
    const WaitCase& c = GetParam();
    World world;
    world.setTimeScale(c.timeScale);
    Journal journal;
    auto& runner = addRunner(world, "r", journal);
    bool flag = false;
    runner.startRoutine(waitOnce(runner, c.wait, c.seconds, flag));
    ASSERT_EQ(journal, Journal{"begin"}) << "the first step runs inside startRoutine";
    int resumedAt = -1;
    for (int frame = 1; frame <= 20 && resumedAt < 0; ++frame) {
        if (frame == 3) {
            flag = true;
        }
        world.runFrame(c.frameLength);
        if (journal.size() == 2) {
            resumedAt = frame;
        }
    }
    EXPECT_EQ(resumedAt, c.framesUntilResumed);
}

// The frames needed follow from game time per frame, frameLength times timeScale. At scale 0.3 a
// 0.02 s frame adds 0.006 s: a fixed step is due after 4 frames (0.024 s, against 0.018 s after
// 3), and a 0.1 s wait after 17 (0.102 s, against 0.096 s after 16). At scale 0 those two waits do
// not end, while frame and condition waits do not depend on game time.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineWaits,
    ::testing::Values(
        // 1/60 s frames against 0.02 s fixed steps: the first fixed step falls in frame 2.
        WaitCase{"FixedStepAtSixtyHz", Wait::FixedStep, 0, 1.0f, 1.0 / 60, 2},
        WaitCase{"FixedStepAtFiftyHz", Wait::FixedStep, 0, 1.0f, 0.02, 1},
        WaitCase{"FixedStepTimeScaleZero", Wait::FixedStep, 0, 0.0f, 0.02, -1},
        WaitCase{"FixedStepTimeScaleSlow", Wait::FixedStep, 0, 0.3f, 0.02, 4},
        WaitCase{"NextFrame", Wait::Frame, 0, 1.0f, 0.02, 1},
        WaitCase{"NextFrameTimeScaleZero", Wait::Frame, 0, 0.0f, 0.02, 1},
        WaitCase{"TenthOfSecond", Wait::Seconds, 0.1f, 1.0f, 0.02, 5},
        WaitCase{"TenthOfSecondSlow", Wait::Seconds, 0.1f, 0.3f, 0.02, 17},
        WaitCase{"SecondsTimeScaleZero", Wait::Seconds, 0.1f, 0.0f, 0.02, -1},
        WaitCase{"ZeroSecondsWaitsForAFrame", Wait::Seconds, 0.0f, 1.0f, 0.02, 1},
        WaitCase{"ConditionSetInFrameThree", Wait::Condition, 0, 1.0f, 0.02, 3},
        WaitCase{"ConditionIgnoresTimeScale", Wait::Condition, 0, 0.0f, 0.02, 3}),
    [](const auto& info) { return std::string(info.param.name); });

Routine child(Runner& r) {
    r.note("child begin");
    co_await nextFixedStep();
    r.note("child end");
}

Routine parent(Runner& r) {
    r.note("parent begin");
    // startRoutine runs the child up to its own wait before the parent suspends, which puts "child
    // begin" ahead of the first frame.
    co_await r.startRoutine(child(r));
    r.note("parent end");
}

TEST(Routines, WaitForAnotherRoutineResumesWhenItFinishes) {
    World world;
    Journal journal;
    auto& runner = addRunner(world, "r", journal);
    runner.startRoutine(parent(runner));
    EXPECT_EQ(journal, (Journal{"parent begin", "child begin"}));
    world.runFrame(0.02);
    EXPECT_EQ(journal, (Journal{"parent begin", "child begin", "child end", "parent end"}));
}

// The name is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary string would dangle once the first wait suspends.
Routine waitFor(Runner& r, RoutineRef target, std::string name) {
    co_await target;
    r.note(name + " resumed");
}

TEST(Routines, EveryRoutineWaitingForAnotherResumesWhenItFinishes) {
    World world;
    Journal journal;
    auto& runner = addRunner(world, "r", journal);
    RoutineRef target = runner.startRoutine(child(runner));
    runner.startRoutine(waitFor(runner, target, "first"));
    runner.startRoutine(waitFor(runner, target, "second"));
    EXPECT_EQ(journal, (Journal{"child begin"}));
    world.runFrame(0.02);
    EXPECT_EQ(journal, (Journal{"child begin", "child end", "first resumed", "second resumed"}));
}

Routine waitForever(Runner& r) {
    r.note("target begin");
    for (;;) {
        co_await nextFrame();
    }
}

TEST(Routines, WaitingForARoutineEndedWithItsOwnerGoesOnAtTheNextFrame) {
    World world;
    Journal journal;
    auto& owner = addRunner(world, "owner", journal);
    auto& waiting = addRunner(world, "waiting", journal);
    RoutineRef target = owner.startRoutine(waitForever(owner));
    waiting.startRoutine(waitFor(waiting, target, "waiter"));
    // The owner goes only at the end of the next frame. By then the target has finished but its
    // waiter has not run again, so "waiter resumed" appears one frame later.
    world.destroy(&owner.object());
    world.runFrame(0.02);
    EXPECT_TRUE(target.finished());
    EXPECT_EQ(journal, (Journal{"target begin"}));
    world.runFrame(0.02);
    EXPECT_EQ(journal, (Journal{"target begin", "waiter resumed"}));
}

// The steps count rises once when the routine starts and once after each fixed step, so it runs
// one ahead of the number of "step" entries.
Routine forever(Runner& r, int& steps) {
    for (;;) {
        ++steps;
        co_await nextFixedStep();
        r.note("step");
    }
}

Routine destroySelfThenContinue(Runner& r) {
    r.world().destroy(&r.object());
    co_await nextFixedStep();
    r.note("resumed after destroy");
}

TEST(Routines, DestroyedOwnerIsNeverResumed) {
    World world;
    Journal journal;
    auto& runner = addRunner(world, "r", journal);
    int steps = 0;
    RoutineRef loop = runner.startRoutine(forever(runner, steps));
    world.runFrame(0.02);
    EXPECT_EQ(steps, 2);
    world.destroy(&runner.object());
    // The owner lasts until the end of this frame, so its loop can still take a step here. The
    // count to compare against is therefore read afterwards.
    world.runFrame(0.02);
    EXPECT_TRUE(loop.finished());
    int after = steps;
    world.runFrame(0.02);
    world.runFrame(0.02);
    EXPECT_EQ(steps, after);
}

// A routine begun in a delayed call, after the frame's routines have run, and
// ended with its owner at the end of that frame: its wait is still listed.
class EndedWhileWaiting : public ::testing::TestWithParam<Wait> {};

// Begins a wait and gives up its own object in the same delayed call. The flag pointer must be set
// before begin runs, since it is dereferenced there.
class WaitThenGo : public Runner {
  public:
    Wait wait = Wait::FixedStep;
    const bool* flag = nullptr;
    void begin() {
        // A 0.01 s wait is shorter than a 0.02 s frame, so in the Seconds case a leftover entry
        // would be due by the next frame.
        startRoutine(waitOnce(*this, wait, 0.01f, *flag));
        world().destroy(&object());
    }
};

// The routine started next takes the ended one's slot: the listed wait must
// neither wake the newcomer nor look into the ended routine's frame.
TEST_P(EndedWhileWaiting, NeverWakesTheRoutineStartedAfterIt) {
    World world;
    Journal journal;
    bool flag = false;
    auto& ended = world.createObject("ended")->addComponent<WaitThenGo>();
    ended.journal = &journal;
    ended.wait = GetParam();
    ended.flag = &flag;
    ended.invokeLater(&WaitThenGo::begin, 0.0f);
    world.runFrame(0.02);
    ASSERT_EQ(journal, Journal{"begin"});

    auto& next = addRunner(world, "next", journal);
    int steps = 0;
    next.startRoutine(forever(next, steps));
    // Raising the flag now makes the ended routine's condition true, so a leftover Condition wait
    // would have reason to fire in the next frame.
    flag = true;
    world.runFrame(0.02);
    world.runFrame(0.02);
    EXPECT_EQ(steps, 3) << "once when started, then once a fixed step";
    EXPECT_EQ(journal, (Journal{"begin", "step", "step"}));
    EXPECT_EQ(world.routines().runningCount(), 1u);
}

std::string waitName(const ::testing::TestParamInfo<Wait>& info) {
    static const char* const names[] = {"FixedStep", "Frame", "Seconds", "Condition"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Table, EndedWhileWaiting,
                         ::testing::Values(Wait::FixedStep, Wait::Frame, Wait::Seconds,
                                           Wait::Condition),
                         waitName);

TEST(Routines, RoutineThatDestroysItsOwnerEndsWithIt) {
    World world;
    Journal journal;
    auto& runner = addRunner(world, "r", journal);
    RoutineRef ref = runner.startRoutine(destroySelfThenContinue(runner));
    world.runFrame(0.02);
    world.runFrame(0.02);
    EXPECT_TRUE(ref.finished());
    EXPECT_EQ(journal, Journal{"resumed after destroy"})
        << "destruction happens at the end of the frame, after the fixed step";
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

// The expected line names the component type and the object, then the exception's message, so it
// holds only for a Runner on an object called "r".
const std::vector<LogLine> kGoneInRunner{{LogLevel::Error, "Runner on 'r': gone"}};

Routine throwing(Runner& r) {
    r.note("before");
    co_await nextFrame();
    throw MissingReferenceError("gone");
}

// Holds off once, when the wait begins, and throws when the frame checks it.
Routine waitOnAFailingCondition(Runner& r) {
    r.note("begin");
    // This local lives in the coroutine's frame, so the lambda's reference to it stays valid while
    // the routine is suspended.
    bool checked = false;
    co_await waitUntil([&checked]() -> bool {
        if (checked) {
            throw MissingReferenceError("gone");
        }
        checked = true;
        return false;
    });
    r.note("resumed");
}

struct FailureCase {
    const char* name;
    Routine (*routine)(Runner&);
    Journal journal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FailureCase's namespace;
// it prints the case's name in place of the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingRoutine : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailingRoutine, EndsIsLoggedAndWhoeverWaitsForItGoesOn) {
    World world;
    Journal journal;
    CapturedLog log;
    auto& runner = addRunner(world, "r", journal);
    RoutineRef failing = runner.startRoutine(GetParam().routine(runner));
    runner.startRoutine(waitFor(runner, failing, "waiter"));
    world.runFrame(0.02);
    EXPECT_TRUE(failing.finished());
    EXPECT_EQ(world.routines().runningCount(), 0u);
    // The exception ends the routine while the frame is still running, so the waiter goes on in
    // that same frame, unlike one whose target is removed with its owner at the frame's end.
    EXPECT_EQ(journal, GetParam().journal);
    EXPECT_EQ(log.lines, kGoneInRunner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingRoutine,
    ::testing::Values(
        FailureCase{"BodyThrows", throwing, {"before", "waiter resumed"}},
        FailureCase{"WaitConditionThrows", waitOnAFailingCondition, {"begin", "waiter resumed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelayedCalls, ZeroDelayRunsAfterTheSchedulingCallNotInsideIt) {
    World world;
    Journal journal;
    auto& runner = addRunner(world, "r", journal);
    runner.invokeLater(&Runner::later, 0.0f);
    EXPECT_TRUE(journal.empty());
    world.runFrame(0.02);
    EXPECT_EQ(journal, Journal{"later"});
}

TEST(DelayedCalls, RunInGameTimeAndEndWithTheirObject) {
    World world;
    Journal journal;
    auto& kept = addRunner(world, "kept", journal);
    auto& gone = addRunner(world, "gone", journal);
    kept.invokeLater(&Runner::later, 0.1f);
    gone.invokeLater(&Runner::later, 0.1f);
    world.destroy(&gone.object());
    // The scale changes after both calls were scheduled and still applies: each frame adds 0.02 *
    // 0.5 = 0.01 s, so 0.1 s is reached in the tenth frame. The destroyed object's call is
    // dropped, leaving one entry.
    world.setTimeScale(0.5f);
    for (int i = 0; i < 9; ++i) {
        world.runFrame(0.02);
    }
    EXPECT_TRUE(journal.empty()) << "0.09 s of game time so far";
    world.runFrame(0.02);
    EXPECT_EQ(journal, Journal{"later"});
}

}  // namespace
}  // namespace beatpad

namespace beatpad {
namespace {

class FixedCounter : public Component {
  public:
    int steps = 0;
    float lastDelta = 0.0f;
    void onFixedStep() override {
        ++steps;
        lastDelta = world().deltaTime();
    }
};

TEST(FrameLoop, LongFrameIsClampedSoAHitchCannotSpiral) {
    World world;
    auto& counter = world.createObject("c")->addComponent<FixedCounter>();
    // 0.25 / 0.02 is 12.5, so 12 whole steps run, while game time still advances by the full 0.25
    // s.
    world.runFrame(3.0);
    EXPECT_EQ(counter.steps, 12) << "0.25 s of a 3 s frame, in 0.02 s steps";
    EXPECT_FLOAT_EQ(counter.lastDelta, 0.02f) << "inside a fixed step the delta is the step";
    EXPECT_NEAR(world.time().time, 0.25, 1e-9);
}

TEST(FrameLoop, TimeScaleStretchesFixedSteps) {
    World world;
    auto& counter = world.createObject("c")->addComponent<FixedCounter>();
    world.setTimeScale(0.5f);
    for (int i = 0; i < 10; ++i) {
        world.runFrame(0.02);
    }
    EXPECT_EQ(counter.steps, 5);
    // Outside a fixed step deltaTime is the scaled frame length, 0.02 * 0.5 = 0.01 s; ten such
    // frames make 0.1 s, or 5 fixed steps.
    EXPECT_FLOAT_EQ(world.deltaTime(), 0.01f);
}

}  // namespace
}  // namespace beatpad
