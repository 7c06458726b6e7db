#include "platform/sdl/output_device.h"

namespace beatpad {

// An operating system's audio device plays from the moment it is opened, at
// the rate SDL reports, from SDL_mixer's channels.
std::optional<int> outputDeviceFrequency() {
    return std::nullopt;
}

void watchOutputDevice() {}

bool outputDeviceHeard() {
    return true;
}

void giveClipToHostMixer(int, const std::int16_t*, std::size_t, int) {}

bool playOnHostMixer(int, float) {
    return false;
}

void setHostMixerVolume(float) {}

}  // namespace beatpad
