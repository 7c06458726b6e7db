/*
 * Gathers level statistics from each buffer of the mix, finds the moment sound sets in and copies
 * the samples to a WAV writer while one is held. Everything passes through consume(); the other
 * methods read, reset or arm the state it works on. One mutex guards all that state, so each
 * reader sees whole buffers.
 */
#include "platform/sdl/mix_monitor.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "platform/log.h"

namespace beatpad {
namespace {

// -60 dBFS of a 16-bit sample.
constexpr int kSilenceThreshold = 33;
constexpr float kFullScale = 32768.0f;

}  // namespace

void MixMonitor::consume(const std::int16_t* samples, std::size_t count) {
    // Read before the lock is taken, so a wait for another thread does not shift the onset.
    std::uint64_t asked = SDL_GetPerformanceCounter();
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < count; ++i) {
        // Widened first, because the magnitude of -32768 does not fit in 16 bits.
        int magnitude = std::abs(static_cast<int>(samples[i]));
        peak_ = std::max(peak_, magnitude);
        sumOfSquares_ += static_cast<double>(magnitude) * magnitude;
        if (magnitude >= kSilenceThreshold) {
            ++nonSilent_;
            if (watching_) {
                watching_ = false;
                // The division drops the channel: in stereo at 48000 frames per second, sample 97
                // lies in frame 48, 1 ms into the buffer.
                double frames = static_cast<double>(i / static_cast<std::size_t>(watchChannels_));
                onset_ = asked + static_cast<std::uint64_t>(
                                     frames / watchRate_ *
                                     static_cast<double>(SDL_GetPerformanceFrequency()));
            }
        }
    }
    samples_ += count;
    if (recording_) {
        recording_->write(samples, count);
    }
}

MixStatistics MixMonitor::statistics() const {
    std::lock_guard lock(mutex_);
    MixStatistics s;
    s.samples = samples_;
    s.nonSilentSamples = nonSilent_;
    s.peak = static_cast<float>(peak_) / kFullScale;
    // Before any sample has come the rms stays 0 instead of dividing by zero.
    if (samples_ > 0) {
        s.rms = static_cast<float>(std::sqrt(sumOfSquares_ / static_cast<double>(samples_))) /
                kFullScale;
    }
    return s;
}

void MixMonitor::resetStatistics() {
    std::lock_guard lock(mutex_);
    samples_ = 0;
    nonSilent_ = 0;
    sumOfSquares_ = 0.0;
    peak_ = 0;
}

bool MixMonitor::record(const std::filesystem::path& file, int frequency, int channels) {
    auto writer = std::make_unique<WavWriter>(file, frequency, channels);
    if (!writer->isOpen()) {
        log::error("cannot record the sound to " + file.string() + ": it " + writer->failure());
        return false;
    }
    // Called before the lock is taken, since stopRecording() locks the same non-recursive mutex.
    stopRecording();
    std::lock_guard lock(mutex_);
    recording_ = std::move(writer);
    recordingFile_ = file;
    return true;
}

void MixMonitor::watchForOnset(int framesPerSecond, int channels) {
    std::lock_guard lock(mutex_);
    // consume() divides by both values, so the watch stays off unless they are positive.
    watching_ = framesPerSecond > 0 && channels > 0;
    watchRate_ = framesPerSecond;
    watchChannels_ = channels;
    onset_.reset();
}

std::optional<std::uint64_t> MixMonitor::onset() const {
    std::lock_guard lock(mutex_);
    return onset_;
}

bool MixMonitor::stopRecording() {
    std::unique_ptr<WavWriter> finished;
    std::filesystem::path file;
    {
        std::lock_guard lock(mutex_);
        // Once the writer is moved out consume() no longer sees it, and finish() can run without
        // holding up the audio thread.
        finished = std::move(recording_);
        file = recordingFile_;
    }
    if (finished == nullptr || finished->finish()) {
        return true;
    }
    log::error("the recording " + file.string() + " is incomplete (" + finished->failure() + ")");
    return false;
}

}  // namespace beatpad
