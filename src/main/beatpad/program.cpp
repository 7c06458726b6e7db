#include "main/beatpad/program.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>

#include "ads/advertising_settings.h"
#include "ads/simulated_advertising.h"
#include "main/beatpad/asset_folder.h"
#include "main/beatpad/component_types.h"
#include "main/beatpad/frame_clock.h"
#include "main/beatpad/host.h"
#include "main/beatpad/tap_latency_probe.h"
#include "main/beatpad/traced_preferences_store.h"
#include "platform/file_operations.h"
#include "platform/file_preferences_store.h"
#include "platform/hangup_signal.h"
#include "platform/json_text.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/script.h"
#include "platform/headless/script_runner.h"
#include "platform/headless/scripted_input.h"
#include "platform/log.h"
#include "platform/memory_preferences_store.h"
#include "platform/random_source.h"
#include "platform/scene_data/json_scene_source.h"
#include "platform/scene_data/project_settings.h"
#include "platform/sdl/sdl_asset_store.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_event_pump.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_video.h"
#include "platform/ui/button_system.h"
#include "platform/world.h"

namespace beatpad {
namespace {

namespace fs = std::filesystem;

// SDL and the place frames go: the window when there is a display and it
// opens, otherwise the headless view.
struct Video {
    std::optional<SdlSystem> sdl;
    std::unique_ptr<SdlVideo> video;
};

bool openVideo(Video& v, const fs::path& assets, const ProjectSettings& project, bool headless) {
    VideoSettings settings;
    settings.size = {project.windowWidth, project.windowHeight};
    settings.icon = assets / "sprites/title_star.png";
    if (!headless && !hostHasDisplay()) {
        log::info("no display (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless");
        headless = true;
    }
    if (!headless) {
        try {
            v.sdl.emplace(false);
            v.video = std::make_unique<SdlVideo>(settings);
            return true;
        } catch (const std::runtime_error& e) {
            log::info(std::string("no window (") + e.what() + "): running headless");
            v.video.reset();
            v.sdl.reset();
        }
    }
    settings.headless = true;
    try {
        v.sdl.emplace(true);
        v.video = std::make_unique<SdlVideo>(settings);
        return true;
    } catch (const std::runtime_error& e) {
        log::error(e.what());
        return false;
    }
}

// An empty or relative XDG_DATA_HOME is to be ignored, as the XDG base
// directory rules say, and so is such a HOME: SDL would put the file under it
// all the same ("" is the filesystem root, a relative one the current folder).
void ignoreUnlessAbsolute(const char* variable) {
    const char* value = std::getenv(variable);
    if (value != nullptr && !fs::path(value).is_absolute()) {
        log::warning(std::string(variable) + " is " +
                     (*value == '\0' ? std::string("empty")
                                      : "'" + cutLongWords(value) + "', not an absolute path") +
                     ": taken as unset");
        ::unsetenv(variable);
    }
}

std::optional<fs::path> defaultPreferencesFile() {
    ignoreUnlessAbsolute("XDG_DATA_HOME");
    ignoreUnlessAbsolute("HOME");
    char* folder = SDL_GetPrefPath("beatpad", "beatpad");
    if (folder == nullptr) {
        log::warning(std::string("no per-user data folder (") + SDL_GetError() +
                     "): preferences are kept for this run only");
        return std::nullopt;
    }
    fs::path file = fs::path(folder) / "prefs.json";
    SDL_free(folder);
    return file;
}

std::optional<Script> readScript(const fs::path& file) {
    FileRead text = readRegularFile(file, kSmallFileLimit);
    if (!text.read()) {
        log::error("the script " + file.string() + " " + text.problem());
        return std::nullopt;
    }
    std::istringstream in(std::move(text.text));
    std::variant<Script, ScriptError> parsed = parseScript(in);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        log::error("script line " + std::to_string(error->line) + ": " + error->why);
        return std::nullopt;
    }
    return std::get<Script>(std::move(parsed));
}

// The trace on the standard output. When it cannot be written (a reader that
// went away, a full disk) it ends, said on the standard error, and the run
// goes on as if it had not been asked for.
class TraceOutput {
  public:
    void print(std::string_view line) {
        if (failed_) {
            return;
        }
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
            const int error = errno;
            failed_ = true;
            std::clearerr(stdout);
            std::fprintf(stderr,
                         "warning: the trace cannot be written to the standard output (%s); it "
                         "ends here and the run goes on\n",
                         std::strerror(error));
        }
    }

  private:
    bool failed_ = false;
};

// Input at the frame's poll (a person's through SDL, or a script's), then the
// buttons; drawing at its render point.
class ProgramHooks : public FrameHooks {
  public:
    ProgramHooks(World& world, SdlVideo& video, SdlRenderer& renderer, ButtonSystem& buttons,
                 SdlEventPump& pump, ScriptedInput* scripted)
        : world_(world),
          video_(video),
          renderer_(renderer),
          buttons_(buttons),
          pump_(pump),
          scripted_(scripted) {}

    void pollInput(InputState& input) override {
        pump_.pump(scripted_ != nullptr ? nullptr : &input);
        if (scripted_ != nullptr) {
            scripted_->feed(input);
        }
        buttons_.process(world_);
    }

    // Draws only what a person could see change: nothing while the window is
    // hidden, the frame only when it differs from the one on show, and then
    // only where it differs, unless the window asks for all of it.
    void render(World& world) override {
        if (!video_.shown()) {
            return;
        }
        video_.updateLayout(world.screen());
        bool changed = renderer_.prepare(world);
        bool wholeWindow = video_.takeRedrawRequest();
        if (!wholeWindow && !changed) {
            return;
        }
        video_.beginDraw();
        renderer_.drawPrepared(!wholeWindow);
        video_.present(renderer_.clearColour());
    }

  private:
    World& world_;
    SdlVideo& video_;
    SdlRenderer& renderer_;
    ButtonSystem& buttons_;
    SdlEventPump& pump_;
    ScriptedInput* scripted_;
};

// Everything a run needs, made in dependency order and torn down in reverse.
class ProgramRun {
  public:
    ProgramRun(const ProgramOptions& options, fs::path assets, ProjectSettings project,
               AdvertisingSettings advertising, SdlVideo& video)
        : options_(options),
          assetsRoot_(std::move(assets)),
          project_(std::move(project)),
          advertisingSettings_(std::move(advertising)),
          video_(video),
          textures_(video.renderer()),
          assets_(assetsRoot_, textures_, audio_, {project_.pixelsPerUnit, {0.5f, 0.5f}}),
          renderer_(video, textures_, {project_.fontPath, project_.windowHeight}),
          world_(project_.worldSettings()),
          scenes_(project_, assetsRoot_, registry_, assets_),
          buttons_(registry_) {
        registerAllComponents(registry_);
        world_.scenes().setSource(&scenes_);
        if (options.trace) {
            world_.trace().setSink([this](std::string_view line) { trace_.print(line); });
        }
        if (options.seed) {
            RandomSource::shared().seed(*options.seed);
        } else {
            RandomSource::shared().seedFromClock();
        }
        usePreferences();
        offerToHost(world_, video_);
        world_.audio().setOutput(&audio_);
        useAdvertising();
    }

    bool loadFirstScene() { return world_.scenes().loadNow(0); }
    // False when the font cannot be opened (which was logged): no label could
    // be drawn.
    bool fontReady() const { return renderer_.fontReady(); }

    // Without --record, nothing to do; otherwise false (after logging) when
    // the sound cannot be recorded.
    bool startRecording() { return !options_.record || audio_.record(*options_.record); }
    // False (after logging) when the recording is incomplete.
    bool finishRecording() { return audio_.finishRecording(); }

    // What the loop uses is on the heap: in a browser runFrameLoop does not
    // return and the stack below main is reused.
    int runInteractive() {
        auto pump = std::make_unique<SdlEventPump>(video_);
        auto hooks =
            std::make_unique<ProgramHooks>(world_, video_, renderer_, buttons_, *pump, nullptr);
        auto clock = std::make_unique<FrameClock>();
        std::unique_ptr<TapLatencyProbe> probe;
        if (options_.measureLatencyTaps > 0) {
            probe = std::make_unique<TapLatencyProbe>(options_.measureLatencyTaps, audio_, video_);
        }
        world_.setFrameHooks(hooks.get());
        runFrameLoop({[this, pump = pump.get(), clock = clock.get(), probe = probe.get()] {
                          world_.runFrame(clock->lap());
                          if (probe != nullptr) {
                              probe->afterFrame(world_);
                          }
                          if (quitRequested(*pump) || (probe != nullptr && probe->finished())) {
                              world_.quit();
                          }
                          return !world_.hasQuit();
                      },
                      [this, pump = pump.get(), clock = clock.get()] {
                          clock->waitForNextFrame(*pump, video_.refreshSeconds());
                      },
                      [this] { world_.preferences().save(); }});
        world_.setFrameHooks(nullptr);
        return 0;
    }

    // In a window the script's frames are paced to real time, so a person can
    // watch. Closing the window, an interrupt (SDL turns SIGINT and SIGTERM into
    // the same quit event) or a hangup quits.
    int runScript(const Script& script) {
        ScriptedInput scripted;
        SdlEventPump pump(video_);
        ProgramHooks hooks(world_, video_, renderer_, buttons_, pump, &scripted);
        world_.setFrameHooks(&hooks);
        FrameClock clock;
        ScriptHost host{world_, scripted,
                        [&] {
                            clock.lap();
                            world_.runFrame(kHeadlessFrameSeconds);
                            if (quitRequested(pump)) {
                                world_.quit();
                            }
                            if (!video_.headless()) {
                                clock.waitForNextFrame(pump, video_.refreshSeconds());
                            }
                        },
                        [&](const fs::path& file) { return video_.saveShot(file); }, options_.out};
        ScriptResult result = beatpad::runScript(script, host);
        world_.setFrameHooks(nullptr);
        switch (result) {
            case ScriptResult::Finished:
                return 0;
            case ScriptResult::BadLine:
                return 2;
            case ScriptResult::ShotFailed:
                return 1;
        }
        return 1;
    }

    // After the run: false when it quit with changes the preferences file did
    // not take.
    bool preferencesSaved() const {
        return !world_.hasQuit() || !preferences_->hasUnsavedChanges();
    }

  private:
    bool quitRequested(const SdlEventPump& pump) const {
        return pump.closeRequested() || hangup_.received();
    }

    void usePreferences() {
        std::optional<fs::path> file =
            options_.preferences ? options_.preferences : defaultPreferencesFile();
        if (file) {
            preferences_ = std::make_unique<FilePreferencesStore>(*file);
        } else {
            preferences_ = std::make_unique<MemoryPreferencesStore>();
        }
        tracedPreferences_ =
            std::make_unique<TracedPreferencesStore>(*preferences_, world_.trace());
        world_.setPreferences(*tracedPreferences_);
    }

    SpriteRef spriteIfShipped(const char* path) {
        return fs::exists(assetsRoot_ / path) ? assets_.sprite(path) : nullptr;
    }

    void useAdvertising() {
        provideAdvertisingSettings(world_, advertisingSettings_);
        SimulatedAdvertisingSettings settings;
        settings.placements = advertisingSettings_.placements;
        settings.testMode = advertisingSettings_.testMode;
        settings.fillSeconds = options_.adFillSeconds;
        settings.advertSeconds = options_.adLengthSeconds;
        settings.closesItself = video_.headless();
        settings.art.banner = spriteIfShipped("sprites/banner_ad.png");
        settings.art.fullScreen = spriteIfShipped("sprites/interstitial_ad.png");
        settings.art.closeButton = spriteIfShipped("sprites/button_wide.png");
        advertising_ = std::make_unique<SimulatedAdvertising>(
            world_, std::move(settings), [this] { return world_.time().unscaledTime; });
        provideAdvertising(world_, *advertising_);
    }

    const ProgramOptions& options_;
    HangupSignal hangup_;
    TraceOutput trace_;
    fs::path assetsRoot_;
    ProjectSettings project_;
    AdvertisingSettings advertisingSettings_;
    SdlVideo& video_;
    SdlAudioOutput audio_;
    SdlTextures textures_;
    SdlAssetStore assets_;
    SdlRenderer renderer_;
    World world_;
    ComponentRegistry registry_;
    JsonSceneSource scenes_;
    ButtonSystem buttons_;
    std::unique_ptr<TrackedPreferencesStore> preferences_;
    std::unique_ptr<TracedPreferencesStore> tracedPreferences_;
    std::unique_ptr<SimulatedAdvertising> advertising_;
};

}  // namespace

int runProgram(const ProgramOptions& options) {
    // A reader of the trace or the log that goes away must not end the run:
    // the write fails instead, and the run quits as a person would, saving.
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<fs::path> assets = findAssetFolder(options.assets);
    if (!assets) {
        return 1;
    }
    ProjectSettings project;
    AdvertisingSection advertising;
    ProjectSection* sections[] = {&advertising};
    try {
        project = loadProjectSettings(*assets, sections);
    } catch (const ProjectSettingsError& e) {
        log::error(e.what());
        return 1;
    }
    Video video;
    if (!openVideo(video, *assets, project, options.headless)) {
        return 1;
    }
    bool tour = !options.script && video.video->headless();
    std::optional<Script> script;
    if (options.script || tour) {
        script = readScript(tour ? *assets / "scripts/tour.txt" : *options.script);
        if (!script) {
            return 2;
        }
    }
    int status = 0;
    {
        auto run = std::make_unique<ProgramRun>(
            options, *assets, std::move(project),
            withEnvironmentGameId(std::move(advertising.settings)), *video.video);
        if (!run->fontReady()) {
            return 1;
        }
        if (!run->startRecording()) {
            return 1;
        }
        if (!run->loadFirstScene()) {
            log::error("the first scene of the build list could not be loaded");
            return 1;
        }
        status = script ? run->runScript(*script) : run->runInteractive();
        if (!run->finishRecording() && status == 0) {
            status = 1;
        }
        if (status == 0 && !run->preferencesSaved()) {
            status = 3;
        }
    }
    if (tour && status == 0) {
        log::info("the tour's shots are in " +
                  fs::absolute(options.out).lexically_normal().string());
    }
    return status;
}

}  // namespace beatpad
