#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "platform/file_operations.h"
#include "platform/log.h"
#include "platform/sdl/clip_header.h"
#include "platform/sdl/output_device.h"
#include "platform/sdl/sdl_allocation_cap.h"

namespace beatpad {
namespace {

// Every channel is mixed at a quarter of its volume (12 dB down), so that
// eight clips as loud as a pad's pair sum within full scale instead of being
// cut off by the mixer; the limiter after the mix gives the loudness back and
// keeps what would still pass its ceiling, 1 dB under full scale, below it.
constexpr float kChannelHeadroom = 0.25f;
constexpr float kMixCeiling = 0.891f;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Chunks are decoded at the device's format.
constexpr int kDecodedBytesPerSample = 2;
// How many times the bytes of the longest clip a decode may ask for in all.
constexpr double kDecodeRoom = 4.0;
// A WAV file's: its conversion asks for up to some sixteen times the longest
// clip from a file of few bytes a sample, eight times its own bytes besides
// from one of many.
constexpr double kWavDecodeRoom = 16.0;
constexpr double kWavBytesRoom = 8.0;

// A clip packed as Ogg Vorbis beside its WAV name (as the page packs them) is
// loaded in its stead; the mixer tells the formats apart by their contents.
std::filesystem::path compressedBeside(const std::filesystem::path& file) {
    std::filesystem::path ogg = file;
    ogg.replace_extension(".ogg");
    std::error_code error;
    return std::filesystem::is_regular_file(ogg, error) ? ogg : file;
}

}  // namespace

SdlAudioOutput::SdlAudioOutput(AudioSettings settings) {
    // Read when the device's stream is opened; a person's own setting wins.
    ::setenv("PULSE_LATENCY_MSEC", std::to_string(settings.serverLatencyMilliseconds).c_str(), 0);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("no audio device, running silently: ") + SDL_GetError());
        return;
    }
    // At the device's own rate, nothing is resampled on the way out.
    int frequency = settings.frequency;
    SDL_AudioSpec device;
    if (std::optional<int> hostRate = outputDeviceFrequency()) {
        frequency = *hostRate;
    } else if (SDL_GetAudioDeviceSpec(0, 0, &device) == 0 && device.freq > 0) {
        frequency = device.freq;
    }
    if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, 2, settings.chunkSamples, nullptr, 0) != 0) {
        log::warning(std::string("no audio device, running silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &outputChannels_);
    chunkFrames_ = settings.chunkSamples;
    Mix_AllocateChannels(settings.mixingChannels);
    limiter_.emplace(1.0f / kChannelHeadroom, kMixCeiling, frequency_, outputChannels_);
    // The mixer was opened without leave to change the sample format, so the
    // limiter and the monitor always see signed 16-bit samples.
    Mix_SetPostMix(afterMix, this);
    open_ = true;
    watchOutputDevice();
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) {
        return;
    }
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioOutput::afterMix(void* output, Uint8* stream, int bytes) {
    auto& self = *static_cast<SdlAudioOutput*>(output);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const auto count = static_cast<std::size_t>(bytes) / 2;
    self.limiter_->process(samples, count);
    self.monitor_.consume(samples, count);
}

bool SdlAudioOutput::record(const std::filesystem::path& file) {
    if (!open_) {
        log::error("cannot record the sound to " + file.string() +
                   ": there is no audio device, so nothing is mixed");
        return false;
    }
    return monitor_.record(file, frequency_, outputChannels_);
}

void SdlAudioOutput::setMasterVolume(float volume) {
    if (open_) {
        Mix_MasterVolume(mixerVolume(volume));
        setHostMixerVolume(std::clamp(volume, 0.0f, 1.0f));
    }
}

void SdlAudioOutput::play(const AudioClip& clip, float volume) {
    if (!open_ || !outputDeviceHeard() || clip.backendId < 0 ||
        static_cast<std::size_t>(clip.backendId) >= chunks_.size()) {
        return;
    }
    if (playOnHostMixer(clip.backendId, std::clamp(volume, 0.0f, 1.0f))) {
        return;
    }
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        channel = Mix_GroupOldest(-1);
    }
    // The volume is set before the channel starts, so no sample is mixed at
    // the previous play's volume.
    Mix_Volume(channel, mixerVolume(volume * kChannelHeadroom));
    Mix_PlayChannel(channel, chunks_[static_cast<std::size_t>(clip.backendId)], 0);
}

AudioClipRef SdlAudioOutput::load(const std::filesystem::path& file, std::string assetPath,
                                  std::string* why) {
    std::string problem;
    AudioClipRef clip = decode(file, std::move(assetPath), problem);
    if (!clip) {
        log::error("cannot load the clip " + file.string() + ": " + problem);
        if (why != nullptr) {
            *why = std::move(problem);
        }
    }
    return clip;
}

AudioClipRef SdlAudioOutput::decode(const std::filesystem::path& file, std::string assetPath,
                                    std::string& problem) {
    FileRead read = readRegularFile(compressedBeside(file), kAssetFileLimit);
    if (!read.read()) {
        problem = "it " + read.problem();
        return nullptr;
    }
    const ClipHeader header = readClipHeader(
        std::span(reinterpret_cast<const unsigned char*>(read.text.data()), read.text.size()));
    if (!header.problem.empty()) {
        problem = header.problem;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::move(assetPath);
    if (!open_) {
        // Without a device nothing is decoded: the game only needs the length.
        clip->lengthSeconds = static_cast<float>(header.seconds);
        return clip;
    }
    const double bytesPerSecond =
        static_cast<double>(frequency_) * outputChannels_ * kDecodedBytesPerSample;
    // A header may understate what the stream holds (a few kilobytes of FLAC
    // frames of silence hold hours; a WAV file's ADPCM blocks may claim
    // gigabytes), and the mixer decodes a whole stream before anything can
    // be checked: what it asks for may add up to a few times the longest
    // clip, and no more. A WAV file is read whole and converted to the
    // device's format in buffers sized for floating-point samples at the
    // higher rate: more room.
    const bool wav = read.text.starts_with("RIFF");
    const auto cap = static_cast<std::size_t>(
        (wav ? kWavDecodeRoom : kDecodeRoom) * kMaximumClipSeconds * bytesPerSecond +
        (wav ? kWavBytesRoom : 0.0) * static_cast<double>(read.text.size()));
    Mix_Chunk* chunk = nullptr;
    bool capReached = false;
    {
        SdlAllocationCap allocations(cap);
        chunk = Mix_LoadWAV_RW(
            SDL_RWFromConstMem(read.text.data(), static_cast<int>(read.text.size())), 1);
        capReached = allocations.reached();
    }
    if (capReached) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
        problem = "it decodes to more than " + std::to_string(cap >> 20) +
                  " MiB of sound; a clip lasts at most " +
                  std::to_string(static_cast<int>(kMaximumClipSeconds)) + " s";
        return nullptr;
    }
    if (chunk == nullptr) {
        problem = std::string("it cannot be decoded: ") + Mix_GetError();
        return nullptr;
    }
    const double seconds = static_cast<double>(chunk->alen) / bytesPerSecond;
    // A stream may hold more than its header said.
    if (seconds > kMaximumClipSeconds) {
        Mix_FreeChunk(chunk);
        problem = clipTooLong(seconds);
        return nullptr;
    }
    clip->lengthSeconds = static_cast<float>(seconds);
    clip->backendId = static_cast<int>(chunks_.size());
    chunks_.push_back(chunk);
    giveClipToHostMixer(
        clip->backendId, reinterpret_cast<const std::int16_t*>(chunk->abuf),
        chunk->alen / static_cast<std::size_t>(kDecodedBytesPerSample * outputChannels_),
        outputChannels_);
    return clip;
}

}  // namespace beatpad
