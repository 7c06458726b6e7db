#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/log.h"
#include "platform/sdl/output_device_state.h"

namespace beatpad {
namespace {

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SDLCALL watchMix(void* monitor, Uint8* stream, int bytes) {
    static_cast<MixMonitor*>(monitor)->consume(reinterpret_cast<const std::int16_t*>(stream),
                                               static_cast<std::size_t>(bytes) / 2);
}

// The length of a WAV file's sound, read without an audio device.
std::optional<float> measureWav(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.string().c_str(), &format, &samples, &bytes) == nullptr) {
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    float bytesPerSecond =
        static_cast<float>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    return bytesPerSecond > 0.0f ? static_cast<float>(bytes) / bytesPerSecond : 0.0f;
}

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
    // The mixer was opened without leave to change the sample format, so the
    // monitor always sees signed 16-bit samples.
    Mix_SetPostMix(watchMix, &monitor_);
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
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, chunks_[static_cast<std::size_t>(clip.backendId)], 0);
}

AudioClipRef SdlAudioOutput::load(const std::filesystem::path& file, std::string assetPath) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::move(assetPath);
    if (!open_) {
        std::optional<float> length = measureWav(file);
        if (!length) {
            log::error("cannot load the clip " + file.string() + ": " + SDL_GetError());
            return nullptr;
        }
        clip->lengthSeconds = *length;
        return clip;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(compressedBeside(file).string().c_str());
    if (chunk == nullptr) {
        log::error("cannot load the clip " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    float bytesPerSecond = static_cast<float>(frequency_) * outputChannels_ * 2;
    clip->lengthSeconds = static_cast<float>(chunk->alen) / bytesPerSecond;
    clip->backendId = static_cast<int>(chunks_.size());
    chunks_.push_back(chunk);
    return clip;
}

}  // namespace beatpad
