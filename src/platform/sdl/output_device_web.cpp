#include <SDL_mixer.h>
#include <emscripten.h>

#include "platform/sdl/output_device.h"

// The page's audio context is made here, before the mixer opens (SDL's Web
// Audio back end takes the one it finds), so that the mixer opens at its rate.
EM_JS(int, pageAudioContextRate, (), {
    var AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextType) {
        return 0;
    }
    var sdl = Module['SDL2'] = Module['SDL2'] || {};
    sdl.audioContext = sdl.audioContext || new AudioContextType();
    return sdl.audioContext.sampleRate;
});

// The context starts suspended until the person activates the page, and the
// browser or the phone may suspend or interrupt it again at any time: for a
// call, for another app's sound, for a locked screen, for a frozen page.
// Every gesture the browser counts as an activation (for a finger that is
// touchend or pointerup, not touchstart) resumes it while it is not running;
// listeners on the window's capture phase see each one before SDL's own
// handlers cancel what follows. Coming back to the page also tries, which the
// browser allows once the page has been used.
//
// While it is not running nothing is mixed, so a clip started then would wait
// and sound late; what is playing is halted whenever it stops, and a clip is
// only started while the context runs, or while a resume asked for by a
// gesture that still counts is under way.
//
// The clips are mixed by the page's audio worklet (mixer-worklet.js). SDL's
// own output, a script processor that asks the main thread for every buffer,
// is taken off the context meanwhile; it is put back, and SDL_mixer plays the
// clips, where the browser has no audio worklet or the worklet's module does
// not load.
EM_JS(void, watchPageAudioContext, (), {
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (!context) {
        return;
    }
    var output = Module['beatpadOutput'] = {
        context : context,
        resuming : false,
        mixer : null,
        mixerState : 'none',
        clips : [],
        master : 1
    };
    var sdlOutput = sdl.audio && sdl.audio.scriptProcessorNode;
    if (context.audioWorklet && sdlOutput) {
        output.mixerState = 'loading';
        sdlOutput.disconnect();
        context.audioWorklet.addModule('mixer-worklet.js')
            .then(function() {
                var mixer = new AudioWorkletNode(
                    context, 'beatpad-mixer',
                    {numberOfInputs : 0, numberOfOutputs : 1, outputChannelCount : [2]});
                mixer.port.postMessage({type : 'master', volume : output.master});
                output.clips.forEach(function(sent) { mixer.port.postMessage(sent[0], sent[1]); });
                output.clips = [];
                mixer.connect(context.destination);
                output.mixer = mixer;
                output.mixerState = 'running';
            })
            .catch(function(error) {
                console.warn(
                    'warning: sound is mixed on the main thread, the audio worklet did not start: ' +
                    error);
                output.clips = [];
                output.mixerState = 'none';
                sdlOutput.connect(context.destination);
            });
    }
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
                if (output.mixer) {
                    output.mixer.port.postMessage({type : 'halt'});
                }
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

// The worklet keeps each clip as one array of samples from -1 to 1 a channel.
EM_JS(void, givePageMixerClip, (int id, const std::int16_t* samples, int frames, int channels), {
    var output = Module['beatpadOutput'];
    if (!output || output.mixerState == 'none') {
        return;
    }
    var first = samples >> 1;
    var split = [];
    for (var c = 0; c < channels; ++c) {
        var channel = new Float32Array(frames);
        for (var i = 0; i < frames; ++i) {
            channel[i] = HEAP16[first + i * channels + c] / 32768;
        }
        split.push(channel);
    }
    var clip = {type : 'clip', id : id, channels : channels == 1 ? [ split[0], split[0] ] : split};
    var moved = split.map(function(c) { return c.buffer; });
    if (output.mixer) {
        output.mixer.port.postMessage(clip, moved);
    } else {
        output.clips.push([ clip, moved ]);
    }
});

// 1 where the page mixes, even while its worklet is still loading (the clip
// is dropped then: the context has not yet run).
EM_JS(int, playOnPageMixer, (int id, float volume), {
    var output = Module['beatpadOutput'];
    if (!output || output.mixerState == 'none') {
        return 0;
    }
    if (output.mixer) {
        output.mixer.port.postMessage({type : 'play', id : id, volume : volume});
    }
    return 1;
});

EM_JS(void, setPageMixerVolume, (float volume), {
    var output = Module['beatpadOutput'];
    if (!output) {
        return;
    }
    output.master = volume;
    if (output.mixer) {
        output.mixer.port.postMessage({type : 'master', volume : volume});
    }
});

extern "C" EMSCRIPTEN_KEEPALIVE void beatpad_output_stopped() {
    Mix_HaltChannel(-1);
}

namespace beatpad {

std::optional<int> outputDeviceFrequency() {
    const int rate = pageAudioContextRate();
    return rate > 0 ? std::optional<int>(rate) : std::nullopt;
}

void watchOutputDevice() {
    watchPageAudioContext();
}

bool outputDeviceHeard() {
    return pageAudioContextHeard() != 0;
}

void giveClipToHostMixer(int id, const std::int16_t* samples, std::size_t frames, int channels) {
    givePageMixerClip(id, samples, static_cast<int>(frames), channels);
}

bool playOnHostMixer(int id, float volume) {
    return playOnPageMixer(id, volume) != 0;
}

void setHostMixerVolume(float volume) {
    setPageMixerVolume(volume);
}

}  // namespace beatpad
