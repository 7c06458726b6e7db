/*
 * Passes volume changes and clip plays to an optional output and notes them in the event trace
 * when that is enabled. Without an output the volume is still kept and plays are still traced.
 */
#include "platform/audio.h"

#include <cstdio>
#include <string>

#include "platform/event_trace.h"

namespace beatpad {
namespace {

std::string formatVolume(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

}  // namespace

void Audio::setOutput(AudioOutput* output) {
    output_ = output;
    if (output_ != nullptr) {
        // A new output has missed earlier changes, so it gets the current volume at once.
        output_->setMasterVolume(masterVolume_);
    }
}

void Audio::setMasterVolume(float volume) {
    // Setting the same volume again reaches neither the output nor the trace.
    if (volume == masterVolume_) {
        return;
    }
    masterVolume_ = volume;
    if (output_ != nullptr) {
        output_->setMasterVolume(volume);
    }
    if (trace_.enabled()) {
        trace_.emit("volume", formatVolume(volume));
    }
}

void Audio::play(const AudioClip& clip, float volume, std::string_view sourceName) {
    if (output_ != nullptr) {
        output_->play(clip, volume);
    }
    if (trace_.enabled()) {
        std::string args(sourceName);
        args += ' ';
        args += clip.path;
        args += ' ';
        args += formatVolume(volume);
        trace_.emit("clip", args);
    }
}

}  // namespace beatpad
