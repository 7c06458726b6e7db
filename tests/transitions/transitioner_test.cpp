/*
 * Drives the transition controller through covering the screen, loading a scene and uncovering it
 * again, one fixed step per frame. The fixture supplies two scenes from code, and most of its
 * tests call start first, which loads the first scene, waits out its opening uncovering and resets
 * the counters. Tests then make a request, run frames and watch four things: whether the
 * controller is idle, which grids hang under the main camera, what was traced and how many
 * completions fired. Timing is measured through the number of running routines, since the covering
 * and each started block have one of their own. A covering alone keeps the controller busy; the
 * uncovering is what ends a sequence and fires completion.
 */
#include "transitions/transitioner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "transition_test_scene.h"
#include "transitions/orders/transition_order_all_at_once.h"
#include "transitions/transition_order_base.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::line;
using testing::LogLine;
using testing::setRestingCurves;

constexpr double kStep = 0.02;  // one fixed step per frame

// Queues each block by itself, row by row, so a 9 by 17 grid has 153 groups that start one after
// another instead of a single group.
class OneBlockPerGroup : public TransitionOrderBase {
  public:
    void OnSetup() override {
        for (int r = 0; r < _height; ++r) {
            for (int c = 0; c < _width; ++c) {
                EnqueueBlock(_blocks[r][c]);
            }
        }
    }
};

WorldSettings twoSceneWorld() {
    WorldSettings settings;
    settings.sortingLayers = {"Default", "Transition"};
    // The position in this list is the index used for loading: 0 is "First" and 1 is "Second".
    settings.buildList = {"First", "Second"};
    return settings;
}

// Scene "First" holds the controller, with its templates as children so that
// they survive scene loads; both scenes have a main camera.
class ControllerTest : public ::testing::Test {
  protected:
    ControllerTest() {
        // These callbacks run on each load, not here. Going back to "First" therefore adds another
        // controller, and duplicateInSecondScene may still be changed until "Second" loads.
        scenes.add("First", [this](World& w) {
            testing::addCamera(w, true, 0.5625f);
            addController(w);
        });
        scenes.add("Second", [this](World& w) {
            testing::addCamera(w, true, 0.5625f);
            if (duplicateInSecondScene) {
                addController(w);
            }
        });
        world.scenes().setSource(&scenes);
        world.trace().setSink([this](std::string_view l) { trace.emplace_back(l); });
    }

    // Loads the first scene and lets its start-up uncovering run to its end.
    void start() {
        // A failed assertion in this helper leaves only the helper, so the calling test carries
        // on.
        world.scenes().loadNow(0);
        controller = Transitioner::Instance();
        ASSERT_NE(controller, nullptr);
        controller->OnTransitionComplete().Subscribe([this] { ++completions; });
        runUntilIdle();
        // The opening uncovering has already been traced and counted by now. Clearing both lets
        // tests expect exact numbers for their own requests.
        trace.clear();
        completions = 0;
    }

    Transitioner& addController(World& w) {
        SceneObject& object = *w.createObject("Transitioner");
        auto& t = object.addComponent<Transitioner>();
        SceneObject& block = *w.createObject("Block", &object.transform());
        auto& b = block.addComponent<TransitionBlock>();
        setRestingCurves(b);
        // The one curve that varies. It gives the blocks a visible fade, and full alpha marks a
        // finished covering.
        b._alphaOverTime = line(0.0f, 1.0f);
        SceneObject& order = *w.createObject("Order", &object.transform());
        order.addComponent<TransitionOrderAllAtOnce>();
        t._transitionBlockPrefab = &block;
        t._transitionOrderPrefab = &order;
        // At 0.02 per step these are about 10 steps for the transition and 5 for each block, so
        // the 100 frames that tests run are far more than a covering needs.
        t._transitionTime = 0.2f;
        t._transitionBlockAnimationTime = 0.1f;
        return t;
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.runFrame(kStep);
        }
    }
    // Runs no frame if the controller is already idle. The limit, 40 seconds of world time, turns
    // a controller that stays busy into a failure instead of an endless loop.
    void runUntilIdle(int limit = 2000) {
        for (int i = 0; i < limit && !controller->CanTransition(); ++i) {
            world.runFrame(kStep);
        }
        ASSERT_TRUE(controller->CanTransition());
    }
    // Recognises a grid by its order component, so other children of the camera are ignored. A
    // destroyed grid can still be listed until its frame ends, which is why tests run a frame
    // before counting.
    std::vector<TransitionOrderBase*> gridsUnder(const Camera& camera) {
        std::vector<TransitionOrderBase*> grids;
        for (Transform* child : camera.transform().children()) {
            if (auto* order = child->object().getComponent<TransitionOrderBase>()) {
                grids.push_back(order);
            }
        }
        return grids;
    }
    // Looked up on each call, because a scene load replaces the camera.
    Camera& mainCamera() { return *world.mainCamera(); }
    // Matches part of a line: "grid-built" counts both directions, while "grid-built 9x17 In"
    // counts only uncoverings of that size.
    int traced(const std::string& event) const {
        int count = 0;
        for (const std::string& l : trace) {
            count += l.find(event) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    World world{twoSceneWorld()};
    CodeSceneSource scenes;
    bool duplicateInSecondScene = false;
    Transitioner* controller = nullptr;
    std::vector<std::string> trace;
    int completions = 0;
};

// Two reads give two errors, so a failed lookup is neither remembered nor silenced.
TEST(TransitionerInstance, WithoutAControllerEveryReadLogsAnError) {
    World world;
    CapturedLog log;
    EXPECT_EQ(Transitioner::Instance(), nullptr);
    EXPECT_EQ(Transitioner::Instance(), nullptr);
    const LogLine error{LogLevel::Error,
                        "No Transitioner was found in this scene. Make sure you place one in the "
                        "scene."};
    EXPECT_EQ(log.lines, (std::vector<LogLine>{error, error}));
}

TEST_F(ControllerTest, FirstSceneStartsWithAnUncovering) {
    // Loads directly instead of calling start, which would wait out the very uncovering this test
    // looks at.
    world.scenes().loadNow(0);
    Transitioner* t = Transitioner::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->CanTransition());
    EXPECT_EQ(gridsUnder(mainCamera()).size(), 1u);
    EXPECT_EQ(traced("grid-built 9x17 In"), 1);
    controller = t;
    runUntilIdle();
    EXPECT_TRUE(gridsUnder(mainCamera()).empty());
    EXPECT_EQ(traced("grid-destroyed"), 1);
}

TEST_F(ControllerTest, CoveringStaysUntilUncovered) {
    start();
    controller->TransitionOutWithoutChangingScene();
    EXPECT_FALSE(controller->CanTransition()) << "busy as soon as the request is accepted";
    // Two seconds of world time, long past the end of the covering. The grid has to stay, with
    // each block opaque, until something asks for an uncovering.
    run(100);
    ASSERT_EQ(gridsUnder(mainCamera()).size(), 1u);
    for (Transform* block : gridsUnder(mainCamera())[0]->transform().children()) {
        ASSERT_EQ(block->object().getComponent<SpriteRenderer>()->colour.a, 1.0f);
    }
    EXPECT_FALSE(controller->CanTransition());

    controller->TransitionOutWithoutChangingScene();
    run(1);
    EXPECT_EQ(traced("grid-built"), 1) << "a second covering is dropped";

    // Unlike a second covering, an uncovering is accepted while the controller is busy; otherwise
    // a covered screen could not be opened again.
    controller->TransitionInWithoutChangingScene();
    run(1);
    EXPECT_EQ(traced("grid-built 9x17 In"), 1);
    EXPECT_EQ(gridsUnder(mainCamera()).size(), 1u) << "the covering grid is gone";
    runUntilIdle();
    EXPECT_TRUE(gridsUnder(mainCamera()).empty());
    // Two grids were destroyed but only one completion fired, because the covering does not count
    // as an end.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(traced("grid-destroyed"), 2);
}

TEST_F(ControllerTest, UncoveringWhileIdleFiresCompletion) {
    start();
    controller->TransitionInWithoutChangingScene();
    runUntilIdle();
    EXPECT_EQ(traced("grid-built 9x17 In"), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ControllerTest, EveryGridIsTracedOnceWhenDestroyed) {
    start();
    // Asked again from the completion handler, the grid just destroyed is
    // still there until the end of the frame.
    bool again = true;
    controller->OnTransitionComplete().Subscribe([&] {
        // Lets the handler ask again only the first time. Without the exchange each completion
        // would start another uncovering and the controller would not become idle.
        if (std::exchange(again, false)) {
            controller->TransitionInWithoutChangingScene();
        }
    });
    controller->TransitionInWithoutChangingScene();
    runUntilIdle();
    // The last grid goes away at the end of a frame, so one more frame is run before the trace is
    // counted.
    run(1);
    EXPECT_EQ(traced("grid-built"), 2);
    EXPECT_EQ(traced("grid-destroyed"), 2);
}

// Feeding elapsed / _transitionTime from the step after the build: the single
// group starts in the first step whose float timer has reached half the time.
TEST_F(ControllerTest, AllAtOnceStartsWhenProgressReachesOneHalf) {
    start();
    controller->_transitionTime = 1.0f;
    int expectedStep = 1;
    // Repeats the controller's float additions instead of computing 0.5 / 0.02, since rounding in
    // the sum can move the crossing by a step. Timer 0 belongs to step 1, so 0.50 would fall in
    // step 26.
    for (float timer = 0.0f; timer / 1.0f < 0.5f; timer += 0.02f) {
        ++expectedStep;
    }
    const auto idle = world.routines().runningCount();
    controller->TransitionOutWithoutChangingScene();
    // Taken after the request, so it includes the covering routine. Any rise above it means that
    // blocks have started.
    const auto building = world.routines().runningCount();
    int startedAt = 0;
    for (int step = 1; step <= 100 && startedAt == 0; ++step) {
        run(1);
        if (world.routines().runningCount() > building) {
            startedAt = step;
        }
    }
    EXPECT_EQ(startedAt, expectedStep);
    // The covering's own routine plus one for each of the 153 blocks, all started in the same
    // step.
    EXPECT_EQ(world.routines().runningCount(), idle + 1 + 9 * 17);
}

// With 153 one-block groups the last threshold lies above every value the
// loop feeds, so the last block starts only with the final 1.
TEST_F(ControllerTest, FinalProgressIsExactlyOne) {
    start();
    SceneObject& order = *world.createObject("PerBlock", &controller->transform());
    order.addComponent<OneBlockPerGroup>();
    controller->_transitionOrderPrefab = &order;
    controller->_transitionTime = 1.01f;
    // Longer than the whole run of about 52 steps, so no block finishes early and the running
    // count equals the number started.
    controller->_transitionBlockAnimationTime = 5.0f;
    int loopIterations = 0;
    float lastFed = 0.0f;
    // Timer values run from 0 to about 1.00, which is 51 passes. The last one feeds 1.00 / 1.01,
    // about 0.990, below the last threshold of 152.5 / 153, about 0.997.
    for (float timer = 0.0f; timer < 1.01f; timer += 0.02f) {
        lastFed = timer / 1.01f;
        ++loopIterations;
    }
    ASSERT_LT(lastFed, 152.5f / 153.0f);

    controller->TransitionOutWithoutChangingScene();
    const auto building = world.routines().runningCount();
    auto started = [&] { return world.routines().runningCount() - building; };
    run(loopIterations);
    EXPECT_LT(started(), 153u);
    // The step after the loop feeds the final 1. The covering routine must still be running here,
    // as it is part of the count subtracted in started.
    run(1);
    EXPECT_EQ(started(), 153u);
}

TEST_F(ControllerTest, ZeroTransitionTimeGoesFromZeroToOneInOneStep) {
    start();
    controller->_transitionTime = 0.0f;
    controller->_transitionBlockAnimationTime = 0.5f;
    // Taken before the request, so the 1 stands for the covering routine that is about to start.
    const auto building = world.routines().runningCount() + 1;
    controller->TransitionOutWithoutChangingScene();
    run(1);
    EXPECT_EQ(world.routines().runningCount(), building + 9 * 17);
}

TEST_F(ControllerTest, SceneChangeCoversLoadsAndUncoversWithTheNewCamera) {
    start();
    // A reference that can tell when its camera has been destroyed; a plain pointer would dangle
    // after the load.
    ComponentRef<Camera> firstCamera = &mainCamera();
    controller->TransitionToScene(1);
    EXPECT_FALSE(controller->CanTransition());
    runUntilIdle();
    EXPECT_EQ(world.scenes().active().name, "Second");
    EXPECT_EQ(Transitioner::Instance(), controller) << "the controller survives the load";
    EXPECT_TRUE(firstCamera.isNone());
    // The controller outlives the camera it covered, so it has to pick up the new scene's camera
    // before building the uncovering grid.
    EXPECT_EQ(controller->_transitionCamera.get(), &mainCamera());
    EXPECT_EQ(traced("grid-built 9x17 Out"), 1);
    EXPECT_EQ(traced("grid-built 9x17 In"), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(gridsUnder(mainCamera()).empty());
}

TEST_F(ControllerTest, SceneChangeByNameLoadsThatScene) {
    start();
    controller->TransitionToScene("Second");
    runUntilIdle();
    EXPECT_EQ(world.scenes().active().name, "Second");
}

// The first request is accepted, the second is dropped because the controller is busy, and the
// third is kept because it asks to be queued.
TEST_F(ControllerTest, BusyRequestsAreDroppedUnlessQueued) {
    start();
    controller->TransitionToScene(1);
    controller->TransitionToScene("First");
    controller->TransitionToScene(0, true);
    std::vector<std::string> loaded;
    for (int i = 0; i < 2000 && loaded.size() < 2; ++i) {
        const std::string before = world.scenes().active().name;
        run(1);
        if (world.scenes().active().name != before) {
            loaded.push_back(world.scenes().active().name);
            // On the first load nothing has completed yet. By the second, the uncovering of
            // "Second" must have fired exactly once.
            EXPECT_TRUE(loaded.size() == 1 || completions == 1)
                << "the queued change waits for the uncovering to end";
        }
    }
    EXPECT_EQ(loaded, (std::vector<std::string>{"Second", "First"}));
}

TEST_F(ControllerTest, HeldUncoveringWaitsForFinishAfterTheLoad) {
    start();
    controller->_automaticallyTransitionIn = false;
    controller->TransitionToScene(1);
    controller->FinishTransition();  // forgotten at the load
    for (int i = 0; i < 200 && world.scenes().active().name != "Second"; ++i) {
        run(1);
    }
    ASSERT_EQ(world.scenes().active().name, "Second");
    // Counted with the new scene loaded and the uncovering on hold, so a block starting without
    // permission would raise the number.
    const auto held = world.routines().runningCount();
    run(100);
    EXPECT_FALSE(controller->CanTransition());
    EXPECT_EQ(world.routines().runningCount(), held) << "no block starts while held";
    controller->FinishTransition();
    runUntilIdle();
    EXPECT_EQ(completions, 1);
}

TEST_F(ControllerTest, ControllerArrivingWithALaterSceneRemovesItself) {
    duplicateInSecondScene = true;
    start();
    controller->TransitionToScene(1);
    runUntilIdle();
    int controllers = 0;
    // Walks all objects in the world, because Instance returns a single controller and would hide
    // a leftover duplicate.
    world.forEachObject(
        [&](SceneObject& o) { controllers += o.getComponent<Transitioner>() != nullptr ? 1 : 0; });
    EXPECT_EQ(controllers, 1);
    EXPECT_EQ(Transitioner::Instance(), controller);
    EXPECT_EQ(traced("grid-built 9x17 In"), 1) << "only the singleton uncovers";
}

const LogLine kRoutineError{LogLevel::Error,
                            "Unable to set up transition properly please fix any warnings"};

TEST_F(ControllerTest, MissingTemplatesKeepTheControllerBusyUntilUncovered) {
    start();
    CapturedLog log;
    controller->_transitionBlockPrefab.reset();
    controller->TransitionOutWithoutChangingScene();
    // Checked before any frame has run: set-up happens inside the request itself, and the general
    // error follows the specific warning.
    EXPECT_EQ(log.lines, (std::vector<LogLine>{
                             {LogLevel::Warning,
                              "A transition block prefab hasn't been added to the transitioner. "
                              "Please add one in the inspector."},
                             kRoutineError}));
    run(100);
    EXPECT_FALSE(controller->CanTransition());

    log.lines.clear();
    // Any non-empty object gets past the check for a missing block template. This one has no block
    // component, but the missing order template is reported before that matters.
    controller->_transitionBlockPrefab = controller->_transitionOrderPrefab;
    controller->_transitionOrderPrefab.reset();
    controller->TransitionInWithoutChangingScene();
    EXPECT_EQ(log.lines, (std::vector<LogLine>{
                             {LogLevel::Warning,
                              "A transition block order hasn't been added to the transitioner. "
                              "Please add one in the inspector."},
                             kRoutineError}));
    run(1);
    EXPECT_TRUE(controller->CanTransition()) << "a failed uncovering still ends the sequence";
    EXPECT_EQ(completions, 1);
}

// Messages come from the inside out: the faulty template, then the controller's set-up, then the
// routine that asked for it.
TEST_F(ControllerTest, SetUpFailureIsReportedAtEachLevel) {
    start();
    CapturedLog log;
    controller->_transitionBlockPrefab = world.createObject("NotABlock");
    controller->TransitionOutWithoutChangingScene();
    EXPECT_EQ(log.lines,
              (std::vector<LogLine>{
                  {LogLevel::Warning,
                   "Transition block prefab doesn't have a TransitionBlock script please make "
                   "sure it has one"},
                  {LogLevel::Warning,
                   "Unable to set up the transitioner. Make sure all the inspector values are set "
                   "and that the blocks and orderer are not null or empty."},
                  kRoutineError}));
}

// Under AddressSanitizer these show that a routine never touches a grid
// destroyed under it.
TEST_F(ControllerTest, UncoveringDuringACoveringDropsTheCoveringGrid) {
    start();
    controller->_transitionTime = 1.0f;
    controller->TransitionOutWithoutChangingScene();
    // Ten steps are 0.2 of the 1.0 second covering, before progress reaches one half, so the grid
    // is dropped while its blocks are still waiting to start.
    run(10);
    controller->TransitionInWithoutChangingScene();
    run(1);
    ASSERT_EQ(gridsUnder(mainCamera()).size(), 1u);
    runUntilIdle();
    run(100);  // the covering routine runs out without its grid
    EXPECT_TRUE(controller->CanTransition());
    EXPECT_TRUE(gridsUnder(mainCamera()).empty());
    EXPECT_EQ(completions, 1);
}

TEST_F(ControllerTest, SceneLoadRemovingTheCameraUnderARunningCovering) {
    start();
    controller->_transitionTime = 1.0f;
    controller->TransitionOutWithoutChangingScene();
    run(10);
    // Loads past the controller, so the old camera and the covering grid beneath it vanish without
    // a request. The load takes effect during the next frame, and the controller must still find
    // its way back to idle.
    world.scenes().load(1);
    run(1);
    ASSERT_EQ(world.scenes().active().name, "Second");
    runUntilIdle();
    run(100);
    EXPECT_TRUE(controller->CanTransition());
    EXPECT_TRUE(gridsUnder(mainCamera()).empty());
}

TEST_F(ControllerTest, CompletionSubscriptionIsSafeFromManyThreads) {
    start();
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread changes only its own inner vector and the
    // token lists need no lock.
    std::vector<std::vector<TransitionCompleteEvent::Token>> tokens(8);
    for (int t = 0; t < 8; ++t) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                tokens[t].push_back(controller->OnTransitionComplete().Subscribe([&] { ++calls; }));
            }
            for (int i = 0; i < 100; ++i) {
                controller->OnTransitionComplete().Unsubscribe(tokens[t][i]);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Fired only after all threads have joined. Each of the 8 threads added 200 handlers and
    // removed its first 100, which leaves 800 calls, and the fixture's own handler still runs
    // once.
    controller->TransitionInWithoutChangingScene();
    runUntilIdle();
    EXPECT_EQ(calls.load(), 8 * 100);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace beatpad
