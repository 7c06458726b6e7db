#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include "ads/advertising_settings.h"
#include "main/beatpad/program_options.h"
#include "platform/hangup_signal.h"
#include "platform/headless/script.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/json_scene_source.h"
#include "platform/scene_data/project_settings.h"
#include "platform/ui/button_system.h"
#include "platform/world.h"

namespace beatpad {

class AssetWarmer;
class BackEnd;
class ScriptedInput;
class SimulatedAdvertising;
class TapLatencyProbe;
class TrackedPreferencesStore;
class TracedPreferencesStore;

// Everything a run of the app needs over a back end, made in dependency
// order and torn down in reverse: the world with every component type, its
// scenes, buttons, preferences and advertising. The back end outlives it.
// The trace on the standard output. When it cannot be written (a reader that
// went away, a full disk) it ends, said on the standard error, and the run
// goes on as if it had not been asked for.
class TraceOutput {
  public:
    void print(std::string_view line);

  private:
    bool failed_ = false;
};

class ProgramRun : private FrameHooks {
  public:
    ProgramRun(const ProgramOptions& options, std::filesystem::path assets, ProjectSettings project,
               AdvertisingSettings advertising, BackEnd& backEnd);
    ~ProgramRun() override;
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    World& world() { return world_; }
    bool loadFirstScene() { return world_.scenes().loadNow(0); }

    // A close, an interrupt, a termination or a hangup: the run should end.
    bool quitRequested() const;
    // Quits as the frame loop would, for a quit that came before it ran.
    void quit() { world_.quit(); }

    // Without --record, nothing to do; otherwise false (after logging) when
    // the sound cannot be recorded.
    bool startRecording();
    // False (after logging) when the recording is incomplete.
    bool finishRecording();

    // Frames of real time with the person's input until the app quits.
    int runInteractive();
    // The script's frames of 1/60 s, paced to real time in a window so a
    // person can watch; the app quits at the most frames given. The exit
    // status: 0, 1 when a shot cannot be saved, 2 for a bad line.
    int runScript(const Script& script,
                  std::uint64_t mostFrames = std::numeric_limits<std::uint64_t>::max());

    // After the run: false when it quit with changes the preferences file did
    // not take.
    bool preferencesSaved() const;

  private:
    void pollInput(InputState& input) override;
    void render(World& world) override;
    void usePreferences();
    SpriteRef spriteIfShipped(const char* path);
    void useAdvertising();

    const ProgramOptions options_;
    HangupSignal hangup_;
    TraceOutput trace_;
    std::filesystem::path assetsRoot_;
    ProjectSettings project_;
    AdvertisingSettings advertisingSettings_;
    BackEnd& backEnd_;
    World world_;
    ComponentRegistry registry_;
    JsonSceneSource scenes_;
    ButtonSystem buttons_;
    std::unique_ptr<TrackedPreferencesStore> preferences_;
    std::unique_ptr<TracedPreferencesStore> tracedPreferences_;
    std::unique_ptr<SimulatedAdvertising> advertising_;
    ScriptedInput* scripted_ = nullptr;
    std::unique_ptr<TapLatencyProbe> probe_;
    std::unique_ptr<AssetWarmer> warmer_;
    // False in a frame run at once for a press, which the next frame draws.
    bool drawing_ = true;
};

}  // namespace beatpad
