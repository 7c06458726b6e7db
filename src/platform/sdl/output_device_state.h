#pragma once

namespace beatpad {

// Where the host may stop the audio device under the mixer (a page's audio
// context is suspended until the person touches the page, and again when the
// browser or the phone interrupts it), sound started while it is stopped
// would be played late, all at once, when it runs again; such sound is
// dropped instead.

// Starts watching the device the mixer just opened: it is woken where the
// host allows, and what the mixer plays is stopped whenever it stops.
void watchOutputDevice();

// False while what the mixer plays now would not be heard now.
bool outputDeviceHeard();

}  // namespace beatpad
