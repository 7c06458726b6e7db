#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "platform/file_operations.h"
#include "platform/log.h"
#include "platform/sdl/clip_header.h"
#include "platform/sdl/output_device_state.h"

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

}  // namespace

SdlAudioOutput::SdlAudioOutput(AudioSettings settings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("no audio device, running silently: ") + SDL_GetError());
        return;
    }
    // At the device's own rate, nothing is resampled on the way out.
    int frequency = settings.frequency;
    SDL_AudioSpec device;
    if (SDL_GetAudioDeviceSpec(0, 0, &device) == 0 && device.freq > 0) {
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
    }
}

void SdlAudioOutput::play(const AudioClip& clip, float volume) {
    if (!open_ || !outputDeviceHeard() || clip.backendId < 0 ||
        static_cast<std::size_t>(clip.backendId) >= chunks_.size()) {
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
    FileRead read = readRegularFile(file, kAssetFileLimit);
    if (!read.read()) {
        problem = read.problem();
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
    Mix_Chunk* chunk = Mix_LoadWAV_RW(
        SDL_RWFromConstMem(read.text.data(), static_cast<int>(read.text.size())), 1);
    if (chunk == nullptr) {
        problem = Mix_GetError();
        return nullptr;
    }
    const double bytesPerSecond =
        static_cast<double>(frequency_) * outputChannels_ * kDecodedBytesPerSample;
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
    return clip;
}

}  // namespace beatpad
