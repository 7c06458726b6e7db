#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/back_end.h"
#include "platform/log.h"
#include "platform/null/any_assets.h"

namespace beatpad {

// Keeps what it is asked to play, and plays nothing.
class NullAudioOutput : public AudioOutput {
  public:
    void setMasterVolume(float) override {}
    void play(const AudioClip& clip, float) override { played.push_back(clip.path); }

    std::vector<std::string> played;
};

// A back end with no window, no sound device and no clock of its own, for
// tests and fuzz targets that run the app in their own process: AnyAssets,
// no input but what a script feeds, frames drawn nowhere and never paced,
// shots that cannot be taken, preferences that last the run.
class NullBackEnd : public BackEnd {
  public:
    AssetStore& assets() override { return assets_; }
    AudioOutput& audio() override { return audio_; }
    NullAudioOutput& nullAudio() { return audio_; }
    bool soundAvailable() const override { return false; }
    bool headless() const override { return true; }
    void pollInput(InputState*) override {}
    bool quitRequested() const override { return false; }
    void render(World&) override {}
    double lap() override { return 0.0; }
    void waitForNextFrame() override {}
    bool saveShot(const std::filesystem::path& file) override {
        log::error("cannot save the shot " + file.string() + ": nothing is drawn");
        return false;
    }
    std::optional<std::filesystem::path> userDataFolder() override { return std::nullopt; }
    bool startRecording(const std::filesystem::path& file) override {
        log::error("cannot record the sound to " + file.string() + ": there is no sound device");
        return false;
    }
    bool finishRecording() override { return true; }
    std::optional<glm::vec2> hostPointOf(glm::vec2 viewPoint) const override { return viewPoint; }
    TapDevice* tapDevice() override { return nullptr; }

  private:
    AnyAssets assets_;
    NullAudioOutput audio_;
};

}  // namespace beatpad
