#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/input_state.h"
#include "platform/scene_data/component_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/button_system.h"
#include "platform/ui/register_ui.h"
#include "platform/world.h"

namespace beatpad::testing {

// Writes its label into a journal when a button calls Record.
class ClickProbe : public Component {
  public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void Record() { journal->push_back(label); }
    void Fail() { throw std::runtime_error("probe failed"); }
};

// A 540x960 view through an orthographic camera at the origin looking along
// +z, 5 units up and 2.8125 across from the centre, with three sorting
// layers. Buttons are 1x1 sprites at z = 10.
struct UiScene {
    World world{settings()};
    ComponentRegistry registry;
    ButtonSystem buttons{registry};
    Camera* camera = nullptr;

    static WorldSettings settings() {
        WorldSettings s;
        s.sortingLayers = {"Default", "UI", "Top"};
        return s;
    }

    UiScene() {
        registerUiComponents(registry);
        registry.add<ClickProbe>("ClickProbe")
            .handler("Record", &ClickProbe::Record)
            .handler("Fail", &ClickProbe::Fail);
        camera = &world.createObject("Main Camera")->addComponent<Camera>();
    }

    SpriteRenderer& sprite(const std::string& name, glm::vec3 position,
                           Transform* parent = nullptr) {
        SceneObject& o = *world.createObject(name, parent);
        o.transform().setPosition(position);
        return o.addComponent<SpriteRenderer>();
    }

    Button& button(const std::string& name, glm::vec3 position = {0.0f, 0.0f, 10.0f},
                   Transform* parent = nullptr) {
        SpriteRenderer& s = sprite(name, position, parent);
        return s.object().addComponent<Button>();
    }

    ClickProbe& probe(const std::string& name, std::vector<std::string>& journal) {
        auto& p = world.createObject(name)->addComponent<ClickProbe>();
        p.journal = &journal;
        p.label = name;
        return p;
    }

    static ClickBinding call(const ClickProbe& probe, std::string handler = "Record") {
        return {ClickAction::CallHandler, ObjectRef(&probe.object()), "ClickProbe",
                std::move(handler)};
    }

    // One frame in which the pointer goes down, then one in which it goes up.
    void press(glm::vec2 at) {
        world.input().beginFrame();
        world.input().movePointer(at);
        world.input().pressPointer(at);
        buttons.process(world);
    }
    void release(glm::vec2 at) {
        world.input().beginFrame();
        world.input().releasePointer(at);
        buttons.process(world);
    }
    void tap(glm::vec2 at) {
        press(at);
        release(at);
    }
    // One frame in which that pointer goes down, or up.
    void down(PointerId pointer, glm::vec2 at) {
        world.input().beginFrame();
        world.input().pressPointer(at, pointer);
        buttons.process(world);
    }
    void up(PointerId pointer, glm::vec2 at) {
        world.input().beginFrame();
        world.input().releasePointer(at, pointer);
        buttons.process(world);
    }
    // The keys go down together in one frame and up in the next.
    void keys(const std::vector<KeyCode>& codes) {
        world.input().beginFrame();
        for (KeyCode k : codes) {
            world.input().pressKey(k);
        }
        buttons.process(world);
        world.input().beginFrame();
        for (KeyCode k : codes) {
            world.input().releaseKey(k);
        }
        buttons.process(world);
    }
};

// The view's centre, where world (0, 0) appears.
constexpr glm::vec2 kCentre{270.0f, 480.0f};

// Two buttons side by side, each recording its name when clicked.
struct TwoButtons : UiScene {
    std::vector<std::string> clicks;
    Button& left = button("Left", {-1.0f, 0.0f, 10.0f});
    Button& right = button("Right", {1.0f, 0.0f, 10.0f});
    glm::vec2 atLeft = kCentre - glm::vec2(96.0f, 0.0f);
    glm::vec2 atRight = kCentre + glm::vec2(96.0f, 0.0f);

    explicit TwoButtons(bool fireOnPress = false) {
        left.bindings = {call(probe("left clicked", clicks))};
        right.bindings = {call(probe("right clicked", clicks))};
        left.fireOnPress = fireOnPress;
        right.fireOnPress = fireOnPress;
    }
};

}  // namespace beatpad::testing
