#include "main/beatpad/host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>
#include <vector>

namespace beatpad {
namespace {

FrameLoop& running() {
    static FrameLoop loop;
    return loop;
}

// Once the app has quit no frame runs, for the display or for a press.
void stopFrames() {
    emscripten_cancel_main_loop();
    running().answerInput = nullptr;
}

void runOneFrame(void* loop) {
    if (!static_cast<const FrameLoop*>(loop)->frame()) {
        stopFrames();
    }
}

// The display callback comes a frame or two after a finger lands, and a pad's
// sound would wait for it: a press runs a frame of its own at once. The
// listeners are on the window's bubble phase, so SDL's handlers on the canvas
// and the window have queued the press first.
EM_JS(void, answerPressesAtOnce, (), {
    var answer = function() {
        Module['_beatpad_answer_input']();
    };
    [ 'touchstart', 'mousedown', 'keydown' ].forEach(
        function(type) { window.addEventListener(type, answer, {passive : true}); });
});

EM_JS(int, pageHasFinePointer, (),
      { return window.matchMedia('(any-hover: hover) and (any-pointer: fine)').matches ? 1 : 0; });

// A page that is hidden may be closed or discarded without another word, so
// what must outlive the run is kept then.
EM_BOOL pageVisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* loop) {
    if (event->hidden) {
        static_cast<const FrameLoop*>(loop)->keepState();
    }
    return EM_FALSE;
}

}  // namespace

bool hostHasDisplay() {
    return true;
}

bool hostWarmsAssets() {
    return true;
}

bool hostHasKeyboard() {
    return pageHasFinePointer() != 0;
}

void keepForFrameLoop(std::shared_ptr<void> owner) {
    static std::vector<std::shared_ptr<void>> kept;
    kept.push_back(std::move(owner));
}

void runFrameLoop(const FrameLoop& loop) {
    FrameLoop& frames = running();
    frames = loop;
    emscripten_set_visibilitychange_callback(&frames, EM_FALSE, pageVisibilityChanged);
    answerPressesAtOnce();
    // A rate of 0 runs on the browser's display callback. Simulating an
    // endless loop unwinds the callers' frames, and with WebAssembly's own
    // exceptions their destructors run: what the frames use is kept by
    // keepForFrameLoop.
    emscripten_set_main_loop_arg(runOneFrame, &frames, 0, EM_TRUE);
}

}  // namespace beatpad

extern "C" EMSCRIPTEN_KEEPALIVE void beatpad_answer_input() {
    const beatpad::FrameLoop& loop = beatpad::running();
    if (loop.answerInput && !loop.answerInput()) {
        beatpad::stopFrames();
    }
}
