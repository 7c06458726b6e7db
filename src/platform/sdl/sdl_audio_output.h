#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/mix_limiter.h"
#include "platform/sdl/mix_monitor.h"

struct Mix_Chunk;

namespace beatpad {

struct AudioSettings {
    // Used when the device does not say its own rate.
    int frequency = 44100;
    // Frames the device plays per callback: the time a started clip can wait
    // before it is heard is about this much.
    int chunkSamples = 256;
    // How far ahead of the speaker a desktop's sound server is asked to keep
    // the mix (through PULSE_LATENCY_MSEC, unless the environment already
    // sets it). With only one chunk queued the server runs dry whenever the
    // mixer is a few milliseconds late, and each time a gap of silence is
    // heard; 15 ms hold under load and keep a tap's sound within 20 ms.
    int serverLatencyMilliseconds = 15;
    // Enough that overlapping one-shots never cut each other off.
    int mixingChannels = 32;
};

// Sound through SDL2_mixer. Every play takes a free mixing channel; the master
// volume scales them all. The mixed output passes a limiter, so that many
// clips at once are not cut off at full scale, then a monitor that keeps
// statistics and can record it to a WAV file. Where the host mixes the clips
// itself (a page's audio worklet; see output_device.h), SDL_mixer only
// decodes them and the host plays them. Without an audio device it logs a
// warning and stays silent; clips still load, so the game runs the same.
class SdlAudioOutput : public AudioOutput {
  public:
    explicit SdlAudioOutput(AudioSettings settings = {});
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool available() const { return open_; }
    // The device's format; 0 without a device.
    int frequency() const { return frequency_; }
    int channels() const { return outputChannels_; }
    // How long the device's buffer plays, which is how far the mix runs ahead
    // of what is heard.
    double bufferSeconds() const {
        return frequency_ > 0 ? static_cast<double>(chunkFrames_) / frequency_ : 0.0;
    }

    void setMasterVolume(float volume) override;
    void play(const AudioClip& clip, float volume) override;

    // Reads a WAV, Ogg or FLAC file as the clip named assetPath; null after
    // logging an error naming the file when it is not a regular file, not of
    // those kinds, unreadable, or longer than kMaximumClipSeconds (checked
    // before it is decoded, from its header, and after); then why is set to
    // the reason, when given.
    AudioClipRef load(const std::filesystem::path& file, std::string assetPath,
                      std::string* why = nullptr);

    MixMonitor& monitor() { return monitor_; }
    // Records the mixed output from now on into a WAV file in the device's
    // format; false (after logging) when the file cannot be written or there
    // is no device, so no mix, to record.
    bool record(const std::filesystem::path& file);
    // False (after logging) when the recording is incomplete.
    bool finishRecording() { return monitor_.stopRecording(); }

  private:
    AudioClipRef decode(const std::filesystem::path& file, std::string assetPath,
                        std::string& problem);

    static void SDLCALL afterMix(void* output, Uint8* stream, int bytes);

    bool open_ = false;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int chunkFrames_ = 0;
    std::optional<MixLimiter> limiter_;
    MixMonitor monitor_;
    std::vector<Mix_Chunk*> chunks_;
};

}  // namespace beatpad
