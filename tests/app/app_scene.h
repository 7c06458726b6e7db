#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad.h"
#include "app/game_system.h"
#include "platform/camera.h"
#include "platform/input_state.h"
#include "platform/memory_preferences_store.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "support/captured_log.h"
#include "support/fake_advertising.h"
#include "transitions/orders/transition_order_all_at_once.h"
#include "transitions/transition_block.h"
#include "transitions/transitioner.h"

namespace beatpad::testing {

using Lines = std::vector<std::string>;

inline constexpr double kFrame = 1.0 / 60.0;

// The app's world in small: scenes "Menu", "Pads" and "Demo" built by code,
// preferences in memory, a fake advertising service and the trace kept as
// "EVENT ARGS" lines. Each scene gets a main camera; Menu also holds the
// Transitioner, which covers in 0.2 s with a one-block grid.
// Feeds key presses and releases through the frame's input poll, as a back
// end does.
struct KeyDriver : FrameHooks {
    std::vector<KeyCode> toPress;
    std::vector<KeyCode> toRelease;
    // How long before the frame the keys to press went down.
    double pressedSecondsAgo = 0.0;

    void pollInput(InputState& input) override {
        for (KeyCode k : toRelease) {
            input.releaseKey(k);
        }
        for (KeyCode k : toPress) {
            input.pressKey(k, pressedSecondsAgo);
        }
        pressedSecondsAgo = 0.0;
        toPress.clear();
        toRelease.clear();
    }
};

struct AppScene {
    using Builder = std::function<void(World&)>;

    explicit AppScene(MemoryPreferencesStore::Values stored = {}) : preferences(std::move(stored)) {
        world.setPreferences(preferences);
        provideAdvertising(world, advertising);
        world.scenes().setSource(&scenes);
        world.setFrameHooks(&keys);
        world.trace().setSink([this](std::string_view line) {
            // "trace: FRAME EVENT ARGS"
            auto afterFrame = line.find(' ', line.find(' ') + 1);
            trace.emplace_back(line.substr(afterFrame + 1));
        });
        for (const char* name : {"Menu", "Pads", "Demo"}) {
            scenes.add(name, [this, name](World& w) {
                addCamera(w);
                if (std::string_view(name) == "Menu" && withTransitioner) {
                    addTransitioner(w);
                }
                if (auto it = builders.find(name); it != builders.end()) {
                    it->second(w);
                }
            });
        }
    }

    // The transition controller keeps a singleton that only the quit handlers
    // forget; a later test's world must not find this one's.
    ~AppScene() { world.quit(); }

    // Loads Menu and runs it until the controller's first uncovering is over,
    // with the trace of all that forgotten.
    void start() {
        world.scenes().loadNow(0);
        run(withTransitioner ? 0.5 : kFrame);
        trace.clear();
    }

    // Runs a handler as a button does: what it raises is logged, not thrown.
    template <class C>
    void call(C& component, void (C::*handler)()) {
        world.invokeHandler(component, static_cast<void (Component::*)()>(handler));
    }

    void run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) {
            world.runFrame(kFrame);
        }
    }
    void frame() { run(kFrame); }

    // Down together in one frame and up in the next, as the script's "keys".
    void tap(std::vector<KeyCode> pressed) {
        keys.toPress = pressed;
        frame();
        keys.toRelease = pressed;
        frame();
    }
    // Down in the next frame and held until released.
    void hold(KeyCode key) { keys.toPress.push_back(key); }
    void release(KeyCode key) { keys.toRelease.push_back(key); }

    static void addCamera(World& w) {
        auto& camera = w.createObject("Main Camera")->addComponent<Camera>();
        camera.orthographicSize = 4.8f;
        camera.transform().setPosition({0.0f, 0.0f, -10.0f});
    }

    // The templates hang under the controller so that they survive loads with it.
    static void addTransitioner(World& w) {
        ObjectRef controller = w.createObject("Transitioner");
        ObjectRef block = w.createObject("Block Template", &controller->transform());
        block->addComponent<SpriteRenderer>();
        block->addComponent<TransitionBlock>();
        ObjectRef order = w.createObject("Order Template", &controller->transform());
        order->addComponent<TransitionOrderAllAtOnce>();
        auto& t = controller->addComponent<Transitioner>();
        t._transitionBlockPrefab = block;
        t._transitionOrderPrefab = order;
        t._widthOfTransitionInBlocks = 1;
        t._transitionTime = 0.2f;
        t._transitionBlockAnimationTime = 0.1f;
    }

    static Transitioner& transitioner() { return *Transitioner::Instance(); }

    // A GameManager with GameSystem (indicators and settings panel included)
    // and AD, as every app scene has.
    static GameSystem& addGameManager(World& w, float time = 0.3f) {
        ObjectRef manager = w.createObject("GameManager");
        auto& system = manager->addComponent<GameSystem>();
        manager->addComponent<AD>();
        system.MuteF = w.createObject("Sound On");
        system.MuteT = w.createObject("Sound Off");
        ObjectRef settingButton = w.createObject("Setting Button");
        settingButton->addComponent<SpriteRenderer>();
        settingButton->addComponent<Button>();
        ObjectRef panel = w.createObject("Settings Panel");
        ObjectRef back = w.createObject("Back Button", &panel->transform());
        back->addComponent<SpriteRenderer>();
        system.Back = &back->addComponent<Button>();
        system.UI_2 = panel;
        system.Time = time;
        return system;
    }

    SceneObject& object(std::string_view name) {
        SceneObject* found = world.findActiveObject(name);
        if (found == nullptr) {
            throw std::runtime_error("no object " + std::string(name));
        }
        return *found;
    }

    // The trace lines that start with the event name.
    Lines traced(std::string_view event) const {
        Lines found;
        for (const std::string& line : trace) {
            if (line.rfind(event, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
    std::size_t count(std::string_view event) const { return traced(event).size(); }

    FakeAdvertising advertising;
    MemoryPreferencesStore preferences;
    World world{WorldSettings{.sortingLayers = {"Default", "Transition"},
                              .buildList = {"Menu", "Pads", "Demo"}}};
    CodeSceneSource scenes;
    KeyDriver keys;
    std::map<std::string, Builder, std::less<>> builders;
    bool withTransitioner = true;
    Lines trace;
};

}  // namespace beatpad::testing
