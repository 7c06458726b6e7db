#include <SDL_mixer.h>
#include <emscripten.h>

#include "platform/sdl/output_device_state.h"

// The page's audio context (SDL's Web Audio back end made it) starts
// suspended until the person activates the page, and the browser or the phone
// may suspend or interrupt it again at any time: for a call, for another app's
// sound, for a locked screen, for a frozen page. Every gesture the browser
// counts as an activation (for a finger that is touchend or pointerup, not
// touchstart) resumes it while it is not running; listeners on the window's
// capture phase see each one before SDL's own handlers cancel what follows.
// Coming back to the page also tries, which the browser allows once the page
// has been used.
//
// While it is not running nothing is mixed, so a clip started then would wait
// and sound late; the mixer's channels are halted whenever it stops, and a
// clip is only started while the context runs, or while a resume asked for
// by a gesture that still counts is under way.
EM_JS(void, watchPageAudioContext, (), {
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (!context) {
        return;
    }
    var output = Module['beatpadOutput'] = {context : context, resuming : false};
    var wake = function() {
        if (context.state == 'running' || context.state == 'closed') {
            return;
        }
        output.resuming = true;
        context.resume().catch(function(){});
    };
    [ 'touchend', 'pointerup', 'mousedown', 'keydown', 'click' ].forEach(
        function(type) { window.addEventListener(type, wake, {capture : true, passive : true}); });
    document.addEventListener(
        'visibilitychange', function() {
            if (!document.hidden) {
                wake();
            }
        });
    window.addEventListener('pageshow', wake);
    document.addEventListener('resume', wake);
    context.addEventListener(
        'statechange', function() {
            output.resuming = false;
            if (context.state != 'running') {
                Module['_beatpad_output_stopped']();
            }
        });
});

EM_JS(int, pageAudioContextHeard, (), {
    var output = Module['beatpadOutput'];
    if (!output || output.context.state == 'running') {
        return 1;
    }
    var activation = navigator.userActivation;
    return output.resuming && activation != undefined && activation.isActive ? 1 : 0;
});

extern "C" EMSCRIPTEN_KEEPALIVE void beatpad_output_stopped() {
    Mix_HaltChannel(-1);
}

namespace beatpad {

void watchOutputDevice() {
    watchPageAudioContext();
}

bool outputDeviceHeard() {
    return pageAudioContextHeard() != 0;
}

}  // namespace beatpad
