#include "main/beatpad/host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace beatpad {
namespace {

void runOneFrame(void* loop) {
    if (!static_cast<const FrameLoop*>(loop)->frame()) {
        emscripten_cancel_main_loop();
    }
}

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

void runFrameLoop(const FrameLoop& loop) {
    static FrameLoop running;
    running = loop;
    emscripten_set_visibilitychange_callback(&running, EM_FALSE, pageVisibilityChanged);
    // A rate of 0 runs on the browser's display callback; simulating an
    // endless loop leaves the caller's frame as it is.
    emscripten_set_main_loop_arg(runOneFrame, &running, 0, EM_TRUE);
}

}  // namespace beatpad
