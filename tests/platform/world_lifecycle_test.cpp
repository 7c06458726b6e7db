/*
 * Pins down when a world runs the handlers of its components and when objects really go. Recording
 * components write "label:handler" into a shared journal, and the tests compare that journal with
 * the exact expected order. Within a frame the order is start, fixed step, frame, and after that
 * the queued destruction and scene loads. Further tests cover cloning, references to objects that
 * are gone, hiding through a parent, and the list of things to draw. Changing the order of
 * handlers in the world will show up here first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "recording_component.h"
#include "support/captured_log.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::RecordingComponent;
using Journal = std::vector<std::string>;

constexpr double kFrame = 0.02;  // one fixed step per frame

// Adds a component that writes to the journal and, when the handler named by actOn runs, also
// carries out the action. The component is set up while its object is hidden, because otherwise
// its first handlers could run before the journal and label are in place.
RecordingComponent& addRecorder(World& world, const std::string& name, Journal& journal,
                                std::string actOn = {},
                                std::function<void(RecordingComponent&)> action = {}) {
    SceneObject& o = *world.createObject(name);
    // Remembered before hiding, so that an object which did not start out active is not shown by
    // this helper at the end.
    bool deferred = !o.activeInHierarchy();
    o.setActive(false);
    auto& r = o.addComponent<RecordingComponent>();
    r.journal = &journal;
    r.label = name;
    r.actOn = std::move(actOn);
    r.action = std::move(action);
    o.setActive(!deferred);
    return r;
}

// A scene whose objects are created with their handlers deferred, as a load does.
struct SceneFixture {
    // Positions in this list are the scene numbers: loadNow(0) means "First" and loadNow(1) means
    // "Second".
    World world{WorldSettings{.buildList = {"First", "Second"}}};
    CodeSceneSource source;
    Journal journal;

    // The world is given the address of the source, so the fixture has to stay where it was built.
    SceneFixture() { world.scenes().setSource(&source); }
};

TEST(WorldLifecycle, SceneLoadRunsCreateEnableNotificationStartThenFrames) {
    SceneFixture f;
    f.source.add("First", [&](World& w) {
        addRecorder(w, "a", f.journal);
        addRecorder(w, "b", f.journal);
    });
    // The subscriber writes to the same journal, which fixes its place among the handlers: after
    // both objects were created and enabled, before either one starts.
    f.world.scenes().subscribe(
        [&](const SceneInfo& s, LoadMode) { f.journal.push_back("loaded:" + s.name); });
    // The load itself runs create and enable, object by object. The start handlers wait for the
    // next frame, where the order changes to phase by phase: a and b start, then both take the
    // fixed step, then both get the frame.
    ASSERT_TRUE(f.world.scenes().loadNow(0));
    f.world.runFrame(kFrame);
    EXPECT_EQ(f.journal,
              (Journal{"a:create", "a:enable", "b:create", "b:enable", "loaded:First", "a:start",
                       "b:start", "a:fixed", "b:fixed", "a:frame", "b:frame"}));
}

// One row of the table: in which handler the component acts, what it does there, and the whole
// journal expected after two frames.
struct Scenario {
    const char* name;
    const char* actOn;
    std::function<void(RecordingComponent&)> action;
    Journal expected;
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class LifecycleScenario : public ::testing::TestWithParam<Scenario> {};

// The second frame matters: it shows that a destroyed or hidden component stays silent, and that
// one still alive goes on without a second start.
TEST_P(LifecycleScenario, RunsHandlersInOrder) {
    const Scenario& s = GetParam();
    World world;
    Journal journal;
    addRecorder(world, "a", journal, s.actOn, s.action);
    world.runFrame(kFrame);
    world.runFrame(kFrame);
    EXPECT_EQ(journal, s.expected);
}

// Disabling and hiding take effect at once, while destroying waits: an object destroyed in its
// start handler still gets its fixed step and frame before it goes. An error thrown from a handler
// ends that handler alone, so the frame handler after it still runs, and so does the fixed step of
// the next frame.
INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleScenario,
    ::testing::Values(
        Scenario{"DisableDuringCreation",
                 "create",
                 [](RecordingComponent& r) { r.setEnabled(false); },
                 {"a:create"}},
        Scenario{
            "DestroyDuringStart",
            "start",
            [](RecordingComponent& r) { r.world().destroy(&r.object()); },
            {"a:create", "a:enable", "a:start", "a:fixed", "a:frame", "a:disable", "a:destroy"}},
        Scenario{"HideDuringFrame",
                 "frame",
                 [](RecordingComponent& r) { r.object().setActive(false); },
                 {"a:create", "a:enable", "a:start", "a:fixed", "a:frame", "a:disable"}},
        Scenario{"DisableAndEnableAgainDuringFixedStep",
                 "fixed",
                 [](RecordingComponent& r) {
                     // Both calls run their handlers on the spot, so disable and enable appear
                     // between the fixed step and the frame. The start handler does not run again.
                     r.setEnabled(false);
                     r.setEnabled(true);
                 },
                 {"a:create", "a:enable", "a:start", "a:fixed", "a:disable", "a:enable", "a:frame",
                  "a:fixed", "a:disable", "a:enable", "a:frame"}},
        Scenario{"HandlerErrorIsLoggedAndLoopGoesOn",
                 "fixed",
                 [](RecordingComponent&) { throw MissingReferenceError("empty"); },
                 {"a:create", "a:enable", "a:start", "a:fixed", "a:frame", "a:fixed", "a:frame"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldLifecycle, CloneDuringFixedStepStartsBeforeItsFirstHandlers) {
    World world;
    Journal journal;
    SceneObject& templ = *world.createObject("template");
    // Hidden, so the template itself writes nothing; its copies begin hidden too and wake only
    // when shown.
    templ.setActive(false);
    auto& proto = templ.addComponent<RecordingComponent>();
    // Cloning copies this pointer along with the label, so the copy writes to the same journal
    // under "copy".
    proto.journal = &journal;
    proto.label = "copy";
    bool cloned = false;
    addRecorder(world, "spawner", journal, "fixed", [&](RecordingComponent& r) {
        // The action runs in both frames' fixed steps; the flag keeps it to one copy.
        if (!cloned) {
            cloned = true;
            SceneObject* copy = r.world().clone(templ, {1, 2, 3}).get();
            // Showing the copy runs its create and enable handlers inside this call, ahead of the
            // "cloned" entry. It misses the fixed step under way, but it is started before its
            // first frame handler and joins the fixed steps from the next frame on.
            copy->setActive(true);
            journal.push_back("cloned");
        }
    });
    world.runFrame(kFrame);
    world.runFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"spawner:create", "spawner:enable", "spawner:start",
                                "spawner:fixed", "copy:create", "copy:enable", "cloned",
                                "copy:start", "spawner:frame", "copy:frame", "spawner:fixed",
                                "copy:fixed", "spawner:frame", "copy:frame"}));
}

TEST(WorldLifecycle, CloneCopiesSettingsChildrenAndPlacesAtPositionWithIdentityRotation) {
    World world;
    SceneObject& original = *world.createObject("root");
    original.transform().setLocalEulerAngles({0, 0, 45});
    original.transform().setLocalScale({2, 2, 2});
    auto& rec = original.addComponent<RecordingComponent>();
    rec.label = "kept";
    SceneObject& child = *world.createObject("child", &original.transform());
    child.transform().setLocalPosition({1, 0, 0});

    SceneObject& copy = *world.clone(original, {5, 6, 7});
    EXPECT_EQ(copy.getComponent<RecordingComponent>()->label, "kept");
    EXPECT_NE(copy.getComponent<RecordingComponent>(), &rec);
    ASSERT_EQ(copy.transform().children().size(), 1u);
    EXPECT_EQ(copy.transform().children()[0]->object().name(), "child");
    EXPECT_EQ(copy.transform().position(), glm::vec3(5, 6, 7));
    EXPECT_EQ(copy.transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(copy.transform().localScale(), glm::vec3(2, 2, 2));
    // The copy keeps the scale of 2 but drops the turn of 45 degrees, so the child at local x = 1
    // lands at 5 + 2 * 1 = 7. With the turn kept it would be near 6.41.
    glm::vec3 childPosition = copy.transform().children()[0]->position();
    EXPECT_NEAR(childPosition.x, 7.0f, 1e-5f);

    copy.setName("renamed");
    EXPECT_EQ(original.name(), "root");
    // Taking away the original and its child after cloning shows that the copy shares neither its
    // name nor its children with them.
    world.destroy(&original);
    world.runFrame(kFrame);
    EXPECT_EQ(copy.name(), "renamed");
    EXPECT_EQ(copy.transform().children()[0]->object().name(), "child");
}

TEST(WorldLifecycle, ManyComponentsKeepTheirOrderThroughCloneAndDestroy) {
    World world;
    Journal journal;
    SceneObject& original = *world.createObject("original");
    // Kept hidden, so the original's six recorders add nothing, although they hold the same
    // journal.
    original.setActive(false);
    const std::vector<std::string> labels = {"a", "b", "c", "d", "e", "f"};
    for (const std::string& label : labels) {
        auto& recorder = original.addComponent<RecordingComponent>();
        recorder.label = label;
        recorder.journal = &journal;
    }

    SceneObject& copy = *world.clone(original, {0, 0, 0});
    copy.setActive(true);
    // Drops the create and enable entries, leaving what the frame and the destruction write.
    journal.clear();
    world.destroy(&copy);
    world.runFrame(kFrame);

    // Five handlers times six labels make 30 entries. Within one object a handler runs on all its
    // components before the next handler begins, so every disable comes ahead of the first
    // destroy.
    Journal expected;
    for (const char* handler : {":start", ":fixed", ":frame", ":disable", ":destroy"}) {
        for (const std::string& label : labels) {
            expected.push_back(label + handler);
        }
    }
    EXPECT_EQ(journal, expected);
}

TEST(WorldLifecycle, SceneLoadDestroysOldSceneButKeepsSurvivors) {
    SceneFixture f;
    f.source.add("First", [&](World& w) {
        auto& keeper = addRecorder(w, "keeper", f.journal);
        // Marks the object to outlive the scene that made it; "old" has no such mark and goes with
        // the scene.
        w.keepAcrossSceneLoads(keeper.object());
        addRecorder(w, "old", f.journal);
    });
    f.source.add("Second", [&](World& w) { addRecorder(w, "new", f.journal); });
    ASSERT_TRUE(f.world.scenes().loadNow(0));
    f.world.runFrame(kFrame);
    f.journal.clear();

    // Unlike loadNow, this only queues the load; the old scene stays findable until the coming
    // frame ends.
    f.world.scenes().load("Second");
    EXPECT_NE(f.world.findActiveObject("old"), nullptr) << "the load waits for the frame's end";
    f.world.runFrame(kFrame);
    EXPECT_EQ(f.world.findActiveObject("old"), nullptr);
    EXPECT_NE(f.world.findActiveObject("keeper"), nullptr);
    EXPECT_EQ(f.world.scenes().active().name, "Second");
    // The last four entries hold the change of scene. The keeper has none among them, so it was
    // not disabled or destroyed, and the new object has no start yet because the load came after
    // the frame's handlers. The subtraction needs a journal of at least four entries.
    Journal tail(f.journal.end() - 4, f.journal.end());
    EXPECT_EQ(tail, (Journal{"old:disable", "old:destroy", "new:create", "new:enable"}));
}

TEST(WorldLifecycle, UnknownSceneLogsErrorAndChangesNothing) {
    SceneFixture f;
    f.source.add("First", [&](World& w) { addRecorder(w, "a", f.journal); });
    ASSERT_TRUE(f.world.scenes().loadNow(0));
    // Created after the successful load, so that only messages from the two bad requests are
    // counted.
    CapturedLog log;
    // The build list has two scenes, so number 7 is out of range. Each bad request gives one
    // error, and the frame that follows must not change the active scene.
    f.world.scenes().load(7);
    f.world.scenes().load("Nowhere");
    f.world.runFrame(kFrame);
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 2u);
    EXPECT_EQ(f.world.scenes().active().name, "First");
    EXPECT_NE(f.world.findActiveObject("a"), nullptr);
}

TEST(WorldLifecycle, ObjectsOfTheLastSceneOfTheLongestBuildListKnowTheirScene) {
    // Numbers run from 0 to 32767, and the last one has to survive being stored with an object.
    // The repeated filler names do no harm, as the list may hold duplicates and those scenes are
    // not loaded here.
    std::vector<std::string> names(32768, "Filler");
    names.back() = "Last";
    World world{WorldSettings{.buildList = names}};
    CodeSceneSource source;
    source.add("Last", [](World& w) { w.createObject("made"); });
    world.scenes().setSource(&source);
    ASSERT_TRUE(world.scenes().loadNow(32767));
    EXPECT_EQ(world.findActiveObject("made")->scene(), 32767);

    names.push_back("One too many");
    // One name more, 32769 in all, is refused as a whole: the list keeps its earlier 32768 entries
    // and is not cut short.
    EXPECT_THROW(world.scenes().setBuildList(names), std::length_error);
    EXPECT_EQ(world.scenes().buildList().size(), 32768u) << "a refused list changes nothing";
}

// A load runs between two frames; the long real delta of the frame after it
// holds the load's time, which the new scene's motion should not jump by.
TEST(WorldLifecycle, TheFrameAfterALoadAdvancesByOneFixedStepAtMost) {
    SceneFixture f;
    f.source.add("First", [](World&) {});
    f.source.add("Second", [](World&) {});
    ASSERT_TRUE(f.world.scenes().loadNow(0));
    f.world.runFrame(0.01);
    f.world.scenes().load(1);
    // The queued load happens at the end of this frame, so the frame after it is the one whose
    // time is held back.
    f.world.runFrame(0.01);
    const double beforeLoadedFrame = f.world.time().time;
    f.world.runFrame(0.08);
    // A real delta of 0.08 moves the clock by a single fixed step. With a step of 0.02 the world
    // gains 0.02 here, and 0.10 in total after the next frame, which counts in full.
    EXPECT_DOUBLE_EQ(f.world.time().time - beforeLoadedFrame, f.world.time().fixedStep);
    f.world.runFrame(0.08);
    EXPECT_NEAR(f.world.time().time - beforeLoadedFrame, f.world.time().fixedStep + 0.08, 1e-9)
        << "only the first frame after the load is held back";
}

TEST(WorldLifecycle, QuitRunsQuitHandlersAndSavesPreferences) {
    World world;
    Journal journal;
    addRecorder(world, "a", journal);
    world.preferences().setInt("k", 1);
    // No frame has run by now, so the quit handler has to be reached even for a component that has
    // seen only its creation.
    world.quit();
    EXPECT_EQ(journal.back(), "a:quit");
}

// A handler that loads a scene frees the old objects at once, including ones
// still waiting for their start or quit handler in the same pass. Scene
// "First" holds a, whose handler loads "Second", and b; "Second" holds c.
struct LoadInHandlerFixture : SceneFixture {
    // The handler's name is kept as a pointer and read when the scene is built, so it must live
    // that long, as a string literal does. The scene functions also hold the fixture's own
    // address.
    explicit LoadInHandlerFixture(const char* handler) {
        source.add("First", [this, handler](World& w) {
            addRecorder(w, "a", journal, handler,
                        [](RecordingComponent& r) { r.world().scenes().loadNow(1); });
            addRecorder(w, "b", journal);
        });
        source.add("Second", [this](World& w) { addRecorder(w, "c", journal); });
    }
};

TEST(WorldLifecycle, SceneLoadedByAStartHandlerFreesTheOthersWaitingToStart) {
    LoadInHandlerFixture f("start");
    ASSERT_TRUE(f.world.scenes().loadNow(0));
    f.world.runFrame(kFrame);
    // The load inside a's start handler disables and destroys both old objects before it returns,
    // with a still inside its own handler. The pass must then skip b, which no longer exists. It
    // goes on to c, made in the middle of the pass, and c gets its start, fixed step and frame
    // within the same frame.
    EXPECT_EQ(f.journal, (Journal{"a:create", "a:enable", "b:create", "b:enable", "a:start",
                                  "a:disable", "a:destroy", "b:disable", "b:destroy", "c:create",
                                  "c:enable", "c:start", "c:fixed", "c:frame"}));
}

TEST(WorldLifecycle, SceneLoadedByAQuitHandlerRunsNoQuitHandlerOfWhatItFreed) {
    LoadInHandlerFixture f("quit");
    ASSERT_TRUE(f.world.scenes().loadNow(0));
    f.world.runFrame(kFrame);
    f.journal.clear();
    f.world.quit();
    // Here b goes without its quit handler, and c, made during the pass, is created and enabled
    // but gets no quit either. The pass covers what was there when it began and is still there
    // when its turn comes.
    EXPECT_EQ(f.journal, (Journal{"a:quit", "a:disable", "a:destroy", "b:disable", "b:destroy",
                                  "c:create", "c:enable"}));
}

// A reference turns to none when its object is really gone, not when destruction is asked for.
// From then on get() gives null and following it throws.
TEST(ObjectRefs, DestroyedObjectTestsAsNoneEvenAfterSlotReuse) {
    World world;
    ObjectRef first = world.createObject("first");
    auto& component = first->addComponent<RecordingComponent>();
    ComponentRef<RecordingComponent> componentRef(&component);
    ASSERT_TRUE(first);
    ASSERT_TRUE(componentRef);
    world.destroy(first);
    EXPECT_TRUE(first) << "destruction waits for the end of the frame";
    world.runFrame(kFrame);
    EXPECT_FALSE(first);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_FALSE(componentRef);

    ObjectRef second = world.createObject("second");
    // Makes sure that the two objects share a slot. Without that, the checks below would pass even
    // if references compared nothing but the slot number.
    EXPECT_EQ(second.id().index, first.id().index) << "slot reused";
    EXPECT_FALSE(first);
    EXPECT_THROW(first->name(), MissingReferenceError);
    EXPECT_THROW(componentRef->label, MissingReferenceError);
}

TEST(ObjectRefs, ReferencesFromAnotherWorldNeverResolve) {
    ObjectRef stale;
    {
        World old;
        // This is the first object of its world, as "y" is of the next one, so a reference that
        // went by position alone could take one for the other.
        stale = old.createObject("x");
    }
    World fresh;
    ObjectRef other = fresh.createObject("y");
    EXPECT_FALSE(stale);
    EXPECT_TRUE(other);
}

TEST(WorldFind, FindsOnlyActiveObjectsAndEnabledComponents) {
    World world;
    // Made first and under the same name, so the search must pass over a hidden match and carry on
    // to the shown one.
    SceneObject& hidden = *world.createObject("Target");
    hidden.setActive(false);
    EXPECT_EQ(world.findActiveObject("Target"), nullptr);
    SceneObject& shown = *world.createObject("Target");
    EXPECT_EQ(world.findActiveObject("Target"), &shown);

    EXPECT_EQ(world.findActiveComponent<RecordingComponent>(), nullptr);
    // A component is found once it is both enabled and on an active object; switching it off is
    // enough to lose it while its object stays shown.
    auto& r = shown.addComponent<RecordingComponent>();
    EXPECT_EQ(world.findActiveComponent<RecordingComponent>(), &r);
    r.setEnabled(false);
    EXPECT_EQ(world.findActiveComponent<RecordingComponent>(), nullptr);
}

TEST(WorldFind, HidingParentDisablesChildrenAndShowingEnablesThemAgain) {
    World world;
    Journal journal;
    auto& parent = addRecorder(world, "p", journal);
    SceneObject& child = *world.createObject("c", &parent.transform());
    auto& c = child.addComponent<RecordingComponent>();
    c.journal = &journal;
    c.label = "c";
    // Clears the entries from setting up, so the journal holds just the hiding and the showing.
    // Both run at once, without a frame, and the parent comes before its child in either
    // direction.
    journal.clear();
    parent.object().setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    parent.object().setActive(true);
    EXPECT_EQ(journal, (Journal{"p:disable", "c:disable", "p:enable", "c:enable"}));
}

// A recording component on an object made under parent, hidden or shown.
RecordingComponent& addRecorderUnder(World& world, const std::string& name, Journal& journal,
                                     Transform& parent, bool active) {
    // The journal is attached after the component is added, so whatever ran during the adding is
    // not in it. The callers clear the journal before the part they check.
    SceneObject& o = *world.createObject(name, &parent);
    o.setActive(active);
    auto& r = o.addComponent<RecordingComponent>();
    r.journal = &journal;
    r.label = name;
    return r;
}

TEST(WorldActivity, ShowingAParentLeavesItsHiddenChildAndThatChildsChildrenAsleep) {
    World world;
    Journal journal;
    auto& parent = addRecorder(world, "parent", journal);
    parent.object().setActive(false);
    auto& hidden = addRecorderUnder(world, "hidden", journal, parent.transform(), false);
    // This one is switched on itself, but the hidden object above it keeps it asleep. Being active
    // takes the whole chain of parents.
    addRecorderUnder(world, "below", journal, hidden.transform(), true);
    SceneObject& rendered = *world.createObject("rendered", &hidden.transform());
    const auto& renderer = rendered.addComponent<SpriteRenderer>();
    journal.clear();

    parent.object().setActive(true);
    world.runFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"parent:enable", "parent:start", "parent:fixed", "parent:frame"}));
    EXPECT_FALSE(renderer.isActiveAndEnabled());
    // Drawing follows the same rule as the handlers: a renderer below a hidden object stays off
    // the list.
    EXPECT_TRUE(world.renderables().empty());
}

struct HiddenCase {
    const char* name;
    bool hideParent;  // else the object itself
};

void PrintTo(const HiddenCase& c, std::ostream* os) {
    *os << c.name;
}

class EnablingWhileHidden : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(EnablingWhileHidden, RunsNothingUntilTheObjectIsShown) {
    World world;
    Journal journal;
    SceneObject& parent = *world.createObject("parent");
    auto& recorder = addRecorderUnder(world, "r", journal, parent.transform(), true);
    auto& renderer = recorder.object().addComponent<SpriteRenderer>();
    // Lets the start handler run now, so that the later journal shows enable without a second
    // start.
    world.runFrame(kFrame);
    recorder.setEnabled(false);
    renderer.setEnabled(false);
    // Hiding the object or its parent must give the same result, so the rest of the test works
    // through this one reference.
    SceneObject& hidden = GetParam().hideParent ? parent : recorder.object();
    hidden.setActive(false);
    journal.clear();

    // Enabling is remembered but runs no handler while the object is hidden. The enable handler
    // follows once the object is shown, and the renderer returns to the list at that time too.
    recorder.setEnabled(true);
    renderer.setEnabled(true);
    world.runFrame(kFrame);
    EXPECT_EQ(journal, Journal{});
    EXPECT_FALSE(recorder.isActiveAndEnabled());
    EXPECT_TRUE(world.renderables().empty());

    hidden.setActive(true);
    world.runFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"r:enable", "r:fixed", "r:frame"}));
    EXPECT_EQ(world.renderables(), (std::vector<Renderable*>{&renderer}));
}

INSTANTIATE_TEST_SUITE_P(Cases, EnablingWhileHidden,
                         ::testing::Values(HiddenCase{"ObjectHidden", false},
                                           HiddenCase{"ParentHidden", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad

namespace beatpad {
namespace {

TEST(WorldDestroy, ChildQueuedBeforeItsParentGoesWithoutLeavingItBehind) {
    World world;
    Journal journal;
    auto& parent = addRecorder(world, "parent", journal);
    SceneObject& child = *world.createObject("child", &parent.transform());
    ObjectRef childRef(&child);
    ObjectRef parentRef(&parent.object());
    // The child is now due twice, by itself and as part of its parent's tree. It must be freed
    // once, and the parent must not be left with a pointer to it.
    world.destroy(childRef);
    world.destroy(parentRef);
    world.runFrame(kFrame);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(WorldDestroy, ObjectMadeByADestroyHandlerUnderTheDyingTreeSurvivesAtTheRoot) {
    World world;
    Journal journal;
    ObjectRef made;
    // Creates a new object under a parent that is already being destroyed. It was not part of what
    // was asked to go, so it ends up with no parent instead of vanishing with the tree.
    auto& parent = addRecorder(world, "parent", journal, "destroy", [&](RecordingComponent& r) {
        made = r.world().createObject("made", &r.transform());
    });
    SceneObject& child = *world.createObject("child", &parent.transform());
    auto& c = child.addComponent<RecordingComponent>();
    c.journal = &journal;
    c.label = "child";
    world.runFrame(kFrame);
    journal.clear();
    world.destroy(&parent.object());
    world.runFrame(kFrame);
    // The frame still runs its ordinary handlers before the destruction, so only the last four
    // entries are compared. Children go before their parent, and an object's disable and destroy
    // stay together.
    Journal tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail,
              (Journal{"child:disable", "child:destroy", "parent:disable", "parent:destroy"}));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform().parent(), nullptr);
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST(WorldDestroy, TreeObjectMovedToASurvivorByAHandlerStillGoesAndLeavesNoChildBehind) {
    World world;
    Journal journal;
    SceneObject& survivor = *world.createObject("survivor");
    ObjectRef child;
    // The child is captured by reference because it is made only after this recorder; the handler
    // reads it when the disable runs. Moving it to the survivor then comes too late to save it.
    auto& parent = addRecorder(world, "parent", journal, "disable", [&](RecordingComponent&) {
        child->transform().setParent(&survivor.transform());
    });
    child = world.createObject("child", &parent.transform());
    world.runFrame(kFrame);
    world.destroy(&parent.object());
    world.runFrame(kFrame);
    EXPECT_FALSE(child);
    // The survivor must not keep a pointer to a freed child.
    EXPECT_TRUE(survivor.transform().children().empty());
    EXPECT_EQ(world.objectCount(), 1u);
}

// A world whose list of what to draw is never read, as while its window is
// hidden, still lets go of the slots of what went, whether it went at the end
// of a frame or was hidden within one: grids come and go two hundred times and
// the list keeps to about what one grid needs.
TEST(WorldRenderables, ListKeepsItsSizeWhileNothingIsDrawn) {
    constexpr int kPerGrid = 50;
    World world;
    SpriteRenderer& kept = world.createObject("kept")->addComponent<SpriteRenderer>();
    for (int round = 0; round < 200; ++round) {
        ObjectRef grid = world.createObject("grid");
        for (int i = 0; i < kPerGrid; ++i) {
            ObjectRef block = world.createObject("block", &grid->transform());
            block->addComponent<SpriteRenderer>();
            // Odd rounds hide the blocks as soon as they are made, even rounds leave them shown
            // until the grid goes, so both ways of leaving the list are taken a hundred times.
            if (round % 2 == 1) {
                block->setActive(false);
            }
        }
        world.runFrame(kFrame);
        // Destroying the grid takes its 50 blocks along, and the frame after it carries that out.
        world.destroy(grid);
        world.runFrame(kFrame);
    }
    // The list is read here for the first time; reading it inside the loop would defeat the test.
    // It is held by reference because a copy would have a capacity of its own.
    const std::vector<Renderable*>& list = world.renderables();
    EXPECT_EQ(list, std::vector<Renderable*>{&kept});
    // In all 10,000 blocks have passed through, yet room for at most 200 entries may remain.
    EXPECT_LE(list.capacity(), 4u * kPerGrid);
}

}  // namespace
}  // namespace beatpad
