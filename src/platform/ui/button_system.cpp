/*
 * Each frame's input is handled in two passes, pointer events in their recorded order and then the
 * keys that went down. A press stays in a list from pointer down to pointer up, so this state
 * carries over between frames. Clicks and keys end in the same routine that runs a button's
 * bindings, and both ask the pointer hit test which button can be reached.
 */
#include "platform/ui/button_system.h"

#include <algorithm>
#include <string>

#include "platform/draw_order.h"
#include "platform/hierarchy_order.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_target.h"
#include "platform/world.h"

namespace beatpad {

void ButtonSystem::process(World& world) {
    const InputState& input = world.input();
    // Copied: a handler may feed the input state (a script's, a test's).
    std::vector<PointerEvent> events = input.pointerEvents();
    for (const PointerEvent& e : events) {
        if (e.kind == PointerEvent::Kind::Down) {
            pointerDown(world, e);
        } else {
            pointerUp(world, e);
        }
    }
    // Collected in full before the first key is handled, so a handler that feeds the input state
    // cannot change which keys this pass serves. Code 0 is not asked about.
    std::vector<KeyCode> keys;
    for (int k = 1; k < kKeyCodeLimit; ++k) {
        if (input.wentDown(static_cast<KeyCode>(k))) {
            keys.push_back(static_cast<KeyCode>(k));
        }
    }
    for (KeyCode key : keys) {
        keyDown(world, key);
    }
}

void ButtonSystem::fire(World& world, Button& button) {
    // A handler may rename the button or replace its bindings: run copies.
    std::vector<ClickBinding> bindings = button.bindings;
    std::string name = button.object().name();
    runClickBindings(world, registry_, bindings, name);
}

bool ButtonSystem::heldByAnother(const Button& button) const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [&](const Press& p) { return p.button.get() == &button; });
}

void ButtonSystem::pointerDown(World& world, const PointerEvent& event) {
    Button* button = buttonUnderPointer(world, event.position);
    if (button == nullptr) {
        return;
    }
    // Recorded before the bindings run, and by reference, since the button may be gone by the time
    // the pointer goes up.
    presses_.push_back({event.pointer, ComponentRef<Button>(button)});
    button->setPressed(true);
    if (button->fireOnPress) {
        fire(world, *button);
    }
}

void ButtonSystem::pointerUp(World& world, const PointerEvent& event) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.pointer == event.pointer; });
    if (it == presses_.end()) {
        return;
    }
    Button* button = it->button.get();
    // Dropped before heldByAnother looks, so the list holds just the other pointers. With two
    // fingers on one button, lifting the first leaves it pressed and lifting the second releases
    // it.
    presses_.erase(it);
    // A button disabled while held has let go of its press already.
    if (button == nullptr || !button->pressed()) {
        return;
    }
    if (!heldByAnother(*button)) {
        button->setPressed(false);
    }
    // A button that fires on press has run its bindings at pointer down already, so the release
    // must not run them again.
    if (button->fireOnPress || buttonUnderPointer(world, event.position) != button) {
        return;
    }
    fire(world, *button);
}

void ButtonSystem::keyDown(World& world, KeyCode key) {
    Button* chosen = nullptr;
    std::uint64_t chosenKey = 0;
    HierarchyOrder hierarchy;
    bool ranked = false;
    world.forEachObject([&](SceneObject& o) {
        Button* button = o.getComponent<Button>();
        if (button == nullptr ||
            std::find(button->keys.begin(), button->keys.end(), key) == button->keys.end()) {
            return;
        }
        SpriteRenderer* sprite = button->hitArea();
        if (sprite == nullptr) {
            return;
        }
        std::optional<glm::vec2> centre = viewPointOf(world, *sprite);
        if (!centre || buttonUnderPointer(world, *centre) != button) {
            return;
        }
        // Ranking walks the hierarchy, so it waits for the first button that passes the tests
        // above and is then shared by the rest.
        if (!ranked) {
            hierarchy.rebuild(world);
            ranked = true;
        }
        std::uint64_t order = drawOrderKey(*sprite, hierarchy.rank(o));
        if (chosen == nullptr || order > chosenKey) {
            chosen = button;
            chosenKey = order;
        }
    });
    // Fired after the walk, so that handlers do not create or destroy objects while the world is
    // iterating over them.
    if (chosen != nullptr) {
        fire(world, *chosen);
    }
}

}  // namespace beatpad
