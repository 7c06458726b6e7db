#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace beatpad {

// The host's side of the sound device under the mixer.
//
// Where the host may stop the device (a page's audio context is suspended
// until the person touches the page, and again when the browser or the phone
// interrupts it), sound started while it is stopped would be played late, all
// at once, when it runs again; such sound is dropped instead.
//
// Where the host offers a mixer of its own (a page's audio worklet, on the
// audio rendering thread), the clips are played there: a started clip does
// not wait for the main thread to mix, and the main thread does nothing while
// all is silent. SDL_mixer then only decodes them.

// The rate the host's device runs at, where the host tells it before the
// mixer opens; the mixer opens at it, so nothing is resampled on the way out.
std::optional<int> outputDeviceFrequency();

// Starts watching the device the mixer just opened: it is woken where the
// host allows, and what is playing is stopped whenever it stops.
void watchOutputDevice();

// False while what is played now would not be heard now.
bool outputDeviceHeard();

// Hands the host's mixer a decoded clip (signed 16-bit, interleaved, at the
// device's rate) under the mixer's number for it.
void giveClipToHostMixer(int id, const std::int16_t* samples, std::size_t frames, int channels);

// Plays clip id at volume (0 to 1, before the master volume) on the host's
// mixer; false where there is none, and SDL_mixer is to play it.
bool playOnHostMixer(int id, float volume);

void setHostMixerVolume(float volume);

}  // namespace beatpad
