/*
 * Tests the bindings that say what a button does when clicked: calling a named handler on a
 * component, or a built-in action on an object. The first tests tap a button in a scene and look
 * at a journal written by probe components, at object state or at the captured log. One test
 * clones a held button to see which parts of it are copied. The codec tests go through JSON
 * instead, reading a binding with names resolved against a world and writing it back, or
 * collecting the error.
 */
#include "platform/ui/click_binding.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene_data/scene_data_error.h"
#include "support/captured_log.h"
#include "support/fake_asset_store.h"
#include "support/ui_scene.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::ClickProbe;
using testing::kCentre;
using testing::UiScene;
using Journal = std::vector<std::string>;

TEST(ClickBindings, RunInOrderMixingHandlersAndActions) {
    UiScene s;
    Journal journal;
    auto& first = s.probe("first", journal);
    auto& second = s.probe("second", journal);
    SceneObject& panel = *s.world.createObject("Settings Panel");
    panel.setActive(false);
    // Placed off to the side, so that the tap at the centre reaches "Open" and not this button.
    Button& other = s.button("Other", {5.0f, 0.0f, 10.0f});
    Button& button = s.button("Open");
    // Handler calls stand at both ends with actions between them, so the second journal entry also
    // shows that the actions do not stop the run. The last two fields stay empty for an action.
    button.bindings = {UiScene::call(first),
                       {ClickAction::ShowObject, &panel, {}, {}},
                       {ClickAction::DisableButton, &other.object(), {}, {}},
                       UiScene::call(second)};
    s.tap(kCentre);
    EXPECT_EQ(journal, (Journal{"first", "second"}));
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(other.enabled());
}

struct ActionCase {
    const char* name;
    ClickAction action;
    // The starting state is the opposite of the expected one in each case, so an action that does
    // nothing fails the test.
    bool before;
    bool after;
};

class ClickActions : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ClickActions, ShowHideEnableAndDisableTheirObject) {
    const ActionCase& c = GetParam();
    UiScene s;
    Button& target = s.button("Target", {5.0f, 0.0f, 10.0f});
    // Show and hide change the object's active flag, enable and disable the button component's own
    // flag. The setup and the check must both use the flag that belongs to the action.
    bool onObject = c.action == ClickAction::ShowObject || c.action == ClickAction::HideObject;
    auto state = [&] { return onObject ? target.object().activeSelf() : target.enabled(); };
    if (onObject) {
        target.object().setActive(c.before);
    } else {
        target.setEnabled(c.before);
    }
    s.button("Trigger").bindings = {{c.action, &target.object(), {}, {}}};
    s.tap(kCentre);
    EXPECT_EQ(state(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickActions,
    ::testing::Values(ActionCase{"ShowObject", ClickAction::ShowObject, false, true},
                      ActionCase{"HideObject", ClickAction::HideObject, true, false},
                      ActionCase{"EnableButton", ClickAction::EnableButton, false, true},
                      ActionCase{"DisableButton", ClickAction::DisableButton, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
    const char* name;
    // Gets the scene and a working probe, so a case can start from a valid call and spoil just one
    // part of it.
    std::function<ClickBinding(UiScene&, ClickProbe&)> binding;
    const char* error;
};

class BrokenBindings : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBindings, AreLoggedAndTheNextBindingStillRuns) {
    UiScene s;
    // Has to exist before the tap to catch the line logged by it.
    CapturedLog log;
    Journal journal;
    auto& probe = s.probe("probe", journal);
    auto& after = s.probe("after", journal);
    s.button("Pad").bindings = {GetParam().binding(s, probe), UiScene::call(after)};
    s.tap(kCentre);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.printed()[0], GetParam().error);
    // The broken binding comes first and leaves no entry, while the one after it still runs.
    EXPECT_EQ(journal, Journal{"after"});
}

// In the first five cases the binding cannot be run, and the error names the button and the
// binding's index, counted from 0. In the last the handler does run and throws, so the error names
// the component and its object instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBindings,
    ::testing::Values(
        BrokenCase{"ObjectGone",
                   [](UiScene& s, ClickProbe& p) {
                       ClickBinding b = UiScene::call(p);
                       SceneObject& gone = *s.world.createObject("Gone");
                       b.object = &gone;
                       // The binding takes its reference while the object is alive. The frame then
                       // completes the destruction, so the tap finds a reference whose target is
                       // gone.
                       s.world.destroy(&gone);
                       s.world.runFrame(0.0);
                       return b;
                   },
                   "error: button 'Pad': click binding 0 not run: its object is none or "
                   "destroyed"},
        BrokenCase{"UnknownComponentType",
                   [](UiScene&, ClickProbe& p) {
                       ClickBinding b = UiScene::call(p);
                       // The object is still the probe's, so the type name is the only thing
                       // wrong.
                       b.component = "Nothing";
                       return b;
                   },
                   "error: button 'Pad': click binding 0 not run: no component type 'Nothing'"},
        BrokenCase{"UnknownHandler",
                   [](UiScene&, ClickProbe& p) { return UiScene::call(p, "Vanish"); },
                   "error: button 'Pad': click binding 0 not run: ClickProbe has no handler "
                   "'Vanish'"},
        BrokenCase{"ObjectWithoutTheComponent",
                   [](UiScene& s, ClickProbe& p) {
                       ClickBinding b = UiScene::call(p);
                       // Component and handler are valid here, but the new object carries no such
                       // component.
                       b.object = s.world.createObject("Bare");
                       return b;
                   },
                   "error: button 'Pad': click binding 0 not run: 'Bare' has no ClickProbe"},
        BrokenCase{"EnableButtonOnAnObjectWithoutOne",
                   [](UiScene&, ClickProbe& p) {
                       // The probe's object exists but has no button, so the action finds nothing
                       // to enable.
                       return ClickBinding{ClickAction::EnableButton, &p.object(), {}, {}};
                   },
                   "error: button 'Pad': click binding 0 not run: 'probe' has no button"},
        BrokenCase{"HandlerThatThrows",
                   [](UiScene&, ClickProbe& p) { return UiScene::call(p, "Fail"); },
                   "error: ClickProbe on 'probe': probe failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClickBindings, AClonedButtonKeepsItsSettingsButNotThePress) {
    UiScene s;
    Journal journal;
    auto& probe = s.probe("probe", journal);
    Button& original = s.button("Pad");
    original.bindings = {UiScene::call(probe)};
    // The original is held while it is cloned, which gives the copy a chance to pick up the
    // pressed state by mistake.
    s.press(kCentre);
    ASSERT_TRUE(original.pressed());
    // Changed from the default, so the check on the clone can tell a copied setting from a freshly
    // made one.
    original.interactable = false;
    SceneObject& copy = *s.world.clone(original.object(), {5.0f, 0.0f, 10.0f});
    Button& cloned = *copy.getComponent<Button>();
    EXPECT_FALSE(cloned.interactable);
    EXPECT_FALSE(cloned.pressed());
    ASSERT_EQ(cloned.bindings.size(), 1u);
    // The probe lies outside the cloned object, so the copy refers to the same probe and not to a
    // new one.
    EXPECT_EQ(cloned.bindings[0].object, ObjectRef(&probe.object()));
    EXPECT_EQ(cloned.bindings[0].handler, "Record");
}

// Resolves name paths against the objects of a world, as scene loading does.
class WorldReadContext : public SceneReadContext {
  public:
    WorldReadContext(AssetStore& assets, World& world) : SceneReadContext(assets), world_(world) {}
    // Compares the whole path with each object's name and does not split it. The walk does not
    // stop at a match, so with duplicate names the last one visited wins.
    ObjectRef object(std::string_view path) override {
        ObjectRef found;
        world_.forEachObject([&](SceneObject& o) {
            if (o.name() == path) {
                found = &o;
            }
        });
        if (!found) {
            fail("no object named '" + std::string(path) + "' in this scene");
        }
        return found;
    }

  private:
    // Only a reference, so the world must outlive the context.
    World& world_;
};

struct CodecCase {
    const char* name;
    const char* json;
    const char* outcome;  // the binding written back, or the error
};

class ClickBindingCodec : public ::testing::TestWithParam<CodecCase> {};

TEST_P(ClickBindingCodec, ReadsBindingsAndNamesWhatIsWrong) {
    World world;
    SceneObject& panel = *world.createObject("Settings Panel");
    // Inactive on purpose: a binding that shows a panel must be able to name one that is hidden,
    // so the lookup has to find inactive objects too.
    panel.setActive(false);
    world.createObject("GameManager");
    testing::FakeAssetStore assets;
    WorldReadContext context(assets, world);
    ClickBinding binding;
    std::string outcome;
    try {
        FieldCodec<ClickBinding>::read(binding, nlohmann::json::parse(GetParam().json), context);
        // Writing the binding back checks reading and writing in one go. dump gives no spaces and
        // sorts the keys, so "component" comes before "object" in the expected text whatever the
        // input order.
        outcome = FieldCodec<ClickBinding>::write(binding).dump();
    } catch (const SceneDataError& e) {
        // Errors land in the same string as results, so one comparison serves both kinds of case.
        outcome = e.what();
    }
    EXPECT_EQ(outcome, GetParam().outcome);
}

// An error starts with the path of the key at fault, such as "/object" for a name that is not
// found or a value of the wrong type. When the binding as a whole is wrong, as with a missing key,
// the path is empty and the text starts with the colon.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickBindingCodec,
    ::testing::Values(
        CodecCase{"HandlerBinding",
                  R"({"object": "GameManager", "component": "GameSystem", "handler": "SoundMute"})",
                  R"({"component":"GameSystem","handler":"SoundMute","object":"GameManager"})"},
        CodecCase{"ShowObjectAction", R"({"action": "show object", "object": "Settings Panel"})",
                  R"({"action":"show object","object":"Settings Panel"})"},
        CodecCase{"DisableButtonAction", R"({"action": "disable button", "object": "GameManager"})",
                  R"({"action":"disable button","object":"GameManager"})"},
        CodecCase{"UnknownAction", R"({"action": "open door", "object": "GameManager"})",
                  "/action: 'open door' is not an action (show object, hide object, enable "
                  "button, disable button)"},
        CodecCase{"ActionWithoutObject", R"({"action": "show object"})", ": missing key 'object'"},
        CodecCase{"ActionOnUnknownObject", R"({"action": "show object", "object": "Nowhere"})",
                  "/object: no object named 'Nowhere' in this scene"},
        CodecCase{"ObjectAsNumber", R"({"action": "show object", "object": 3})",
                  "/object: expected a string"},
        CodecCase{"HandlerWithoutComponent", R"({"object": "GameManager", "handler": "SoundMute"})",
                  ": expected an action, or a component and a handler"},
        CodecCase{"ActionWithHandler",
                  R"({"action": "hide object", "object": "GameManager", "handler": "X"})",
                  ": an action binding takes no component or handler"},
        CodecCase{"UnknownKey",
                  R"({"object": "GameManager", "component": "A", "handler": "B", "delay": 1})",
                  "/delay: unknown key 'delay'"},
        CodecCase{"NotAnObject", R"(["GameManager"])", ": expected an object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad
