/*
 * Wires a world to a back end and drives its frames, from a person's input or from a script. The
 * world calls back through the frame hooks to get input and to draw, and the run routes those
 * calls by the mode it is in. A person's frames last as long as the back end's clock measured,
 * while a script's have a fixed length. In both modes a close or a hangup is looked for after a
 * frame and passed on to the world as a quit.
 */
#include "main/beatpad/program_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "ads/simulated_advertising.h"
#include "main/beatpad/asset_warmer.h"
#include "main/beatpad/component_types.h"
#include "main/beatpad/host.h"
#include "main/beatpad/tap_latency_probe.h"
#include "main/beatpad/traced_preferences_store.h"
#include "platform/back_end.h"
#include "platform/file_preferences_store.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/script_runner.h"
#include "platform/headless/scripted_input.h"
#include "platform/memory_preferences_store.h"
#include "platform/random_source.h"

namespace beatpad {
namespace {

namespace fs = std::filesystem;

}  // namespace

void TraceOutput::print(std::string_view line) {
    // The first failure is remembered: later lines are dropped without touching the output, and
    // the warning appears once.
    if (failed_) {
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Flushing each line lets a reader see it at once, and brings a write error to light here
    // instead of at exit.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        // Copied before the calls below can change errno.
        const int error = errno;
        failed_ = true;
        std::clearerr(stdout);
        std::fprintf(stderr,
                     "warning: the trace cannot be written to the standard output (%s); it "
                     "ends here and the run goes on\n",
                     std::strerror(error));
    }
}

// Members are built in the order the header declares them, and some need earlier ones: the world
// reads project_, and the scene source takes the project, the asset root and the registry. Keep
// that order when moving a member. The component types are registered in the body, before a scene
// can be loaded.
ProgramRun::ProgramRun(const ProgramOptions& options, fs::path assets, ProjectSettings project,
                       AdvertisingSettings advertising, BackEnd& backEnd)
    : options_(options),
      assetsRoot_(std::move(assets)),
      project_(std::move(project)),
      advertisingSettings_(std::move(advertising)),
      backEnd_(backEnd),
      world_(project_.worldSettings()),
      scenes_(project_, assetsRoot_, registry_, backEnd.assets()),
      buttons_(registry_) {
    registerAllComponents(registry_);
    scenes_.setInterruption([this] { return quitRequested(); });
    world_.scenes().setSource(&scenes_);
    if (options.trace) {
        world_.trace().setSink([this](std::string_view line) { trace_.print(line); });
    }
    // The random source is shared, so it is seeded here, before the first scene can draw from it.
    if (options.seed) {
        RandomSource::shared().seed(*options.seed);
    } else {
        RandomSource::shared().seedFromClock();
    }
    usePreferences();
    offerToHost(world_, backEnd_);
    if (hostHasKeyboard()) {
        world_.input().noteKeyboard();
    }
    world_.audio().setOutput(&backEnd_.audio());
    useAdvertising();
    world_.setFrameHooks(this);
}

ProgramRun::~ProgramRun() {
    // The world is a member and outlives this body. Clearing the hooks keeps it from calling into
    // a partly destroyed object while the members are torn down.
    world_.setFrameHooks(nullptr);
}

bool ProgramRun::startRecording() {
    return !options_.record || backEnd_.startRecording(*options_.record);
}

bool ProgramRun::finishRecording() {
    return backEnd_.finishRecording();
}

// Input at the frame's poll (a person's through the back end, or a
// script's), then the buttons.
void ProgramRun::pollInput(InputState& input) {
    // The back end is polled even under a script, with null, so that a close of the window is
    // still noticed while the person's input is dropped.
    backEnd_.pollInput(scripted_ != nullptr ? nullptr : &input);
    if (scripted_ != nullptr) {
        scripted_->feed(input);
    }
    // Comes after both sources of input, so that the buttons work from this frame's events.
    buttons_.process(world_);
}

void ProgramRun::render(World& world) {
    if (drawing_) {
        backEnd_.render(world);
    }
}

bool ProgramRun::quitRequested() const {
    return backEnd_.quitRequested() || hangup_.received();
}

// What the loop uses is this run's: in a browser runFrameLoop does not
// return and the stack it was called from is gone.
int ProgramRun::runInteractive() {
    if (options_.measureLatencyTaps > 0) {
        // A back end without a tap device gives null: no probe is made, and the app runs on until
        // it is quit.
        if (TapDevice* device = backEnd_.tapDevice()) {
            probe_ =
                std::make_unique<TapLatencyProbe>(options_.measureLatencyTaps, backEnd_, *device);
        }
    }
    if (hostWarmsAssets()) {
        warmer_ = std::make_unique<AssetWarmer>(backEnd_.assets(), assetsRoot_);
        world_.scenes().setReadsAhead(true);
    }
    // The result is dropped on purpose: this lap takes up the time spent starting, so the first
    // frame is measured from here.
    backEnd_.lap();
    // The probe is captured as a raw pointer because the member owns it. The lambda itself is
    // copied into the loop's callbacks, so nothing they use lives on this stack.
    auto frame = [this, probe = probe_.get()] {
        world_.runFrame(backEnd_.lap());
        if (probe != nullptr) {
            probe->afterFrame(world_);
        }
        if (quitRequested() || (probe != nullptr && probe->finished())) {
            world_.quit();
        }
        return !world_.hasQuit();
    };
    runFrameLoop({[this, frame, warmer = warmer_.get()] {
                      drawing_ = true;
                      const bool running = frame();
                      // Warming follows the drawn frame, and the frames run for a press skip it,
                      // so loading does not hold up the answer to a press.
                      if (running && warmer != nullptr) {
                          warmer->loadNext();
                      }
                      return running;
                  },
                  [this] { backEnd_.waitForNextFrame(); }, [this] { world_.preferences().save(); },
                  [this, frame] {
                      // Neither callback restores the flag; both set it before their frame, so
                      // they may come in any order.
                      drawing_ = false;
                      return frame();
                  }});
    return 0;
}

// Closing the window, an interrupt (the back end turns SIGINT and SIGTERM
// into a quit request) or a hangup quits.
int ProgramRun::runScript(const Script& script, std::uint64_t mostFrames) {
    ScriptedInput scripted;
    // Points at a local, so it must be cleared before this method returns. While it is set,
    // pollInput takes input from the script.
    scripted_ = &scripted;
    backEnd_.lap();
    ScriptHost host{world_, scripted,
                    [&] {
                        // Tested before the frame, so none runs once the count has reached the
                        // limit. The inner check keeps later calls from quitting again.
                        if (world_.time().frameCount >= mostFrames) {
                            if (!world_.hasQuit()) {
                                world_.quit();
                            }
                            return;
                        }
                        // The measured time is dropped: the world moves on by 1/60 s however long
                        // the machine took, so sixty frames make one second of its time.
                        backEnd_.lap();
                        world_.runFrame(kHeadlessFrameSeconds);
                        if (quitRequested()) {
                            world_.quit();
                        }
                        if (!backEnd_.headless()) {
                            backEnd_.waitForNextFrame();
                        }
                    },
                    [this](const fs::path& file) { return backEnd_.saveShot(file); }, options_.out};
    // Qualified because the method's own name hides the free function here.
    ScriptResult result = beatpad::runScript(script, host);
    scripted_ = nullptr;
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

// A run that ended without quitting, as a script's can, counts as saved whatever is pending.
// Unsaved changes give false only after a quit.
bool ProgramRun::preferencesSaved() const {
    return !world_.hasQuit() || !preferences_->hasUnsavedChanges();
}

void ProgramRun::usePreferences() {
    std::optional<fs::path> file = options_.preferences;
    if (!file) {
        if (std::optional<fs::path> folder = backEnd_.userDataFolder()) {
            file = *folder / "prefs.json";
        }
    }
    // The --prefs path wins over prefs.json in the user's data folder. With neither, the
    // preferences live in memory and are gone when the run ends.
    if (file) {
        preferences_ = std::make_unique<FilePreferencesStore>(*file);
    } else {
        preferences_ = std::make_unique<MemoryPreferencesStore>();
    }
    // Keeps references to the store and the trace, so its member is declared after both owners and
    // destroyed before them.
    tracedPreferences_ = std::make_unique<TracedPreferencesStore>(*preferences_, world_.trace());
    world_.setPreferences(*tracedPreferences_);
}

// Art that is missing from the asset folder gives a null sprite instead of a failed load.
SpriteRef ProgramRun::spriteIfShipped(const char* path) {
    return fs::exists(assetsRoot_ / path) ? backEnd_.assets().sprite(path) : nullptr;
}

void ProgramRun::useAdvertising() {
    provideAdvertisingSettings(world_, advertisingSettings_);
    SimulatedAdvertisingSettings settings;
    settings.placements = advertisingSettings_.placements;
    settings.testMode = advertisingSettings_.testMode;
    settings.fillSeconds = options_.adFillSeconds;
    settings.advertSeconds = options_.adLengthSeconds;
    settings.closesItself = backEnd_.headless();
    settings.art.banner = spriteIfShipped("sprites/banner_ad.png");
    settings.art.fullScreen = spriteIfShipped("sprites/interstitial_ad.png");
    settings.art.closeButton = spriteIfShipped("sprites/button_wide.png");
    advertising_ = std::make_unique<SimulatedAdvertising>(
        world_, std::move(settings), [this] { return world_.time().unscaledTime; });
    provideAdvertising(world_, *advertising_);
}

}  // namespace beatpad
