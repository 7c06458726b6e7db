#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/sdl/wav_writer.h"

namespace beatpad {

struct MixStatistics {
    std::uint64_t samples = 0;
    // Samples louder than -60 dBFS.
    std::uint64_t nonSilentSamples = 0;
    float peak = 0.0f;  // full scale is 1
    float rms = 0.0f;
};

// Watches the mixed output (signed 16-bit, interleaved) on the audio thread;
// the game thread reads the statistics and starts or stops a recording.
class MixMonitor {
  public:
    void consume(const std::int16_t* samples, std::size_t count);

    MixStatistics statistics() const;
    void resetStatistics();

    // Records from now on into a WAV file; false (after logging) when the file
    // cannot be written. A running recording is finished first.
    bool record(const std::filesystem::path& file, int frequency, int channels);
    // Finishes the recording; false, after logging why and naming the file,
    // when the file does not hold all of it (true when there was none).
    bool stopRecording();

    // Watches for the next sample louder than -60 dBFS. Its moment is the
    // performance counter when the device asked for the buffer that holds it,
    // plus its place in that buffer at the given rate of frames per second.
    void watchForOnset(int framesPerSecond, int channels);
    // The moment found since the last watchForOnset(), if any.
    std::optional<std::uint64_t> onset() const;

  private:
    mutable std::mutex mutex_;
    std::uint64_t samples_ = 0;
    std::uint64_t nonSilent_ = 0;
    double sumOfSquares_ = 0.0;
    int peak_ = 0;
    std::unique_ptr<WavWriter> recording_;
    std::filesystem::path recordingFile_;
    bool watching_ = false;
    int watchRate_ = 0;
    int watchChannels_ = 0;
    std::optional<std::uint64_t> onset_;
};

}  // namespace beatpad
