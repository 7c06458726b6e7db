#include "main/beatpad/host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>
#include <vector>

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

void keepForFrameLoop(std::shared_ptr<void> owner) {
    static std::vector<std::shared_ptr<void>> kept;
    kept.push_back(std::move(owner));
}

void runFrameLoop(const FrameLoop& loop) {
    static FrameLoop running;
    running = loop;
    emscripten_set_visibilitychange_callback(&running, EM_FALSE, pageVisibilityChanged);
    // A rate of 0 runs on the browser's display callback. Simulating an
    // endless loop unwinds the callers' frames, and with WebAssembly's own
    // exceptions their destructors run: what the frames use is kept by
    // keepForFrameLoop.
    emscripten_set_main_loop_arg(runOneFrame, &running, 0, EM_TRUE);
}

}  // namespace beatpad
