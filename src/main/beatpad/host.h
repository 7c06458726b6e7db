#pragma once

#include <functional>
#include <memory>

namespace beatpad {

class BackEnd;
class World;

// What the program asks of the place it runs in, which the desktop and the
// browser answer differently.

// Whether a window can be shown: on the desktop, a display is named; in a
// browser the page's canvas is always there.
bool hostHasDisplay();

// Whether the run loads the scenes' sprites and clips ahead, one a frame
// (AssetWarmer), and reads a scene's file ahead under the transition that
// leads to it: in a browser, where a phone decodes and reads them slowly; not
// on the desktop, where a scene's load reads them at native speed.
bool hostWarmsAssets();

// Whether the person surely has a keyboard: on the desktop, yes; in a
// browser, where a pointer that hovers and points finely is there (a
// computer's mouse or touchpad, not a finger). Elsewhere the first key
// pressed tells.
bool hostHasKeyboard();

// Lets the place the app runs in ask where things are on the screen: in a
// browser the page can then find a button by name (its tests tap them).
void offerToHost(World& world, const BackEnd& backEnd);

struct FrameLoop {
    // Runs one frame; false once the app has quit.
    std::function<bool()> frame;
    // Waits out what is left of the frame, where nothing else paces frames.
    std::function<void()> pace;
    // The host may stop the app later without a quit (a browser closing or
    // hiding the page): keeps what must outlive the run.
    std::function<void()> keepState;
    // Runs one frame at once for input that just came, drawing nothing (the
    // next frame draws); false once the app has quit. Where frames wait for
    // the display callback, a press is answered without that wait.
    std::function<bool()> answerInput;
};

// Where runFrameLoop never returns (a browser), what the frames run on must
// outlive the calls that started the loop: leaving their frames may destroy
// what they hold. The host then keeps owner to the end of the page; where the
// loop returns, the caller's own ownership is enough and nothing is kept.
void keepForFrameLoop(std::shared_ptr<void> owner);

// Runs frames until the app quits. On the desktop it returns then. In a
// browser frames run on the page's display callback, which never waits, and
// this never returns: the stack below main is given back to later calls, so
// whatever the loop uses must be on the heap (or in main's own frame).
void runFrameLoop(const FrameLoop& loop);

}  // namespace beatpad
