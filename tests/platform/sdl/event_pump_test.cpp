/*
 * Feeds synthetic SDL events to the event pump and checks what reaches the engine's input and its
 * buttons. Events are pushed on SDL's queue, then one frame lets the pump move them into the
 * world's input, and the button system turns presses into calls on a component that writes them
 * down. One test follows two fingers on two pads, the other sends keys down and up.
 */
#include "platform/sdl/sdl_event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless_view.h"
#include "platform/input_state.h"
#include "platform/scene_data/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/button_system.h"
#include "platform/ui/register_ui.h"

namespace beatpad {
namespace {

using Lines = std::vector<std::string>;

// SDL gives finger positions as fractions of the window, so pixels are divided by the view's 540 x
// 960: x = 366 becomes about 0.678. SDL_PushEvent returns 1 only when the event was queued, and 0
// when a filter dropped it.
void pushFinger(Uint32 type, SDL_FingerID finger, glm::vec2 atPixels) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = atPixels.x / 540.0f;
    e.tfinger.y = atPixels.y / 960.0f;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Records which handler was called and in what order. The list belongs to someone else and has to
// be set before the first call, since the pointer starts out null.
class Journal : public Component {
  public:
    Lines* lines = nullptr;
    void Left() { lines->push_back("left"); }
    void Right() { lines->push_back("right"); }
};

// Two pads one unit left and right of the view's centre, as two thumbs
// press them on a touch screen.
struct TouchedPads : testing::HeadlessView {
    ComponentRegistry registry;
    ButtonSystem buttons{registry};
    SdlEventPump pump{video};
    Lines clicks;
    // The view's centre is at x = 270 and a unit is 96 pixels, so the pads lie at x = 174 and x =
    // 366.
    glm::vec2 atLeft = glm::vec2(kCentre) - glm::vec2(kPixelsPerUnit, 0.0f);
    glm::vec2 atRight = glm::vec2(kCentre) + glm::vec2(kPixelsPerUnit, 0.0f);

    TouchedPads() {
        // Component types and handlers are registered before the pads are made, whose bindings
        // refer to them by name.
        registerUiComponents(registry);
        registry.add<Journal>("Journal")
            .handler("Left", &Journal::Left)
            .handler("Right", &Journal::Right);
        auto& journal = world.createObject("Journal")->addComponent<Journal>();
        journal.lines = &clicks;
        pad("Left", {-1.0f, 0.0f, 0.0f}, journal);
        pad("Right", {1.0f, 0.0f, 0.0f}, journal);
        // Empties the queue of whatever SDL put there while the view was set up, so the first
        // frame sees only the test's events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // The name serves twice, as the object's name and as the handler to call, so it must be one
    // registered for Journal.
    void pad(const std::string& name, glm::vec3 at, Journal& journal) {
        Button& button = addQuad(name, testing::kRed, at).object().addComponent<Button>();
        // The click comes when the finger goes down, so a frame with presses alone is enough to
        // see it.
        button.fireOnPress = true;
        button.bindings = {
            {ClickAction::CallHandler, ObjectRef(&journal.object()), "Journal", name}};
    }

    // The order matters: the input starts a new frame, the pump fills it, and only then do the
    // buttons read it.
    void frame() {
        world.input().beginFrame();
        pump.pump(&world.input());
        buttons.process(world);
    }
};

TEST(EventPump, EachFingerIsAPointerOfItsOwnAndTwoThumbsPlayTwoPads) {
    TouchedPads s;
    pushFinger(SDL_FINGERDOWN, 10, s.atLeft);
    pushFinger(SDL_FINGERDOWN, 11, s.atRight);
    s.frame();
    const std::vector<PointerEvent>& events = s.world.input().pointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0].pointer, events[1].pointer);
    EXPECT_NE(events[0].pointer, kMousePointer);
    EXPECT_NE(events[1].pointer, kMousePointer);
    EXPECT_NEAR(events[0].position.x, s.atLeft.x, 0.5f);
    EXPECT_NEAR(events[1].position.y, s.atRight.y, 0.5f);
    // Which pad fires first within a frame is not part of the test, so the two entries are sorted
    // before comparing.
    std::sort(s.clicks.begin(), s.clicks.end());
    EXPECT_EQ(s.clicks, (Lines{"left", "right"}));

    pushFinger(SDL_FINGERUP, 11, s.atRight);
    s.frame();
    // One finger goes down and the other up within the same frame. The press adds a second "right"
    // and the release adds nothing, so neither finger's change may hide the other's.
    pushFinger(SDL_FINGERDOWN, 11, s.atRight);
    pushFinger(SDL_FINGERUP, 10, s.atLeft);
    s.frame();
    EXPECT_EQ(s.clicks, (Lines{"left", "right", "right"}))
        << "a thumb lifted and put down again plays again while the other lets go";
}

struct KeyMapping {
    SDL_Keycode sdl;
    KeyCode engine;
};

// Each key is checked in the mapping function and then sent through the pump, down in one frame
// and up in the next, so no key is still held when the following one starts. Keys mapped to None
// stop after the first check.
TEST(EventPump, KeysReachTheInputAsTheEnginesKeys) {
    const KeyMapping mappings[] = {
        {SDLK_UP, KeyCode::Up},       {SDLK_DOWN, KeyCode::Down},
        {SDLK_LEFT, KeyCode::Left},   {SDLK_RIGHT, KeyCode::Right},
        {SDLK_a, KeyCode::A},         {SDLK_x, KeyCode::X},
        {SDLK_z, KeyCode::Z},         {SDLK_0, KeyCode::Digit0},
        {SDLK_9, KeyCode::Digit9},    {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space}, {SDLK_RETURN, KeyCode::Return},
        {SDLK_F1, KeyCode::None},     {SDLK_LSHIFT, KeyCode::None},
    };
    TouchedPads s;
    for (const KeyMapping& m : mappings) {
        EXPECT_EQ(keyCodeFromSdl(m.sdl), m.engine) << SDL_GetKeyName(m.sdl);
        if (m.engine == KeyCode::None) {
            continue;
        }
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        // Only the key code is filled in, so the mapping has to work from it and not from the scan
        // code.
        e.key.keysym.sym = m.sdl;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        s.frame();
        EXPECT_TRUE(s.world.input().wentDown(m.engine)) << SDL_GetKeyName(m.sdl);
        e.type = SDL_KEYUP;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        s.frame();
        EXPECT_FALSE(s.world.input().isHeld(m.engine)) << SDL_GetKeyName(m.sdl);
    }
}

}  // namespace
}  // namespace beatpad
