/*
 * Carries one run from parsed options to an exit status. The steps go in dependency order: the
 * asset folder, the project read from it, a screen sized by that project, a script if one applies,
 * then the back end and the run built over them. A start-up step that fails returns its status at
 * once, so the later ones can use its result without checking again. Recording starts before the
 * first scene is loaded, and ends before the preferences are checked.
 */
#include "main/beatpad/program.h"

#include <csignal>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include "ads/advertising_settings.h"
#include "main/beatpad/app_project.h"
#include "main/beatpad/asset_folder.h"
#include "main/beatpad/host.h"
#include "main/beatpad/program_run.h"
#include "platform/file_operations.h"
#include "platform/headless/script.h"
#include "platform/log.h"
#include "platform/scene_data/project_settings.h"
#include "platform/sdl/sdl_back_end.h"

namespace beatpad {
namespace {

namespace fs = std::filesystem;

// SDL's window when there is a display and it opens, otherwise its headless
// view.
std::unique_ptr<SdlScreen> openScreen(const fs::path& assets, const ProjectSettings& project,
                                      bool headless) {
    VideoSettings settings;
    settings.size = {project.windowWidth, project.windowHeight};
    settings.icon = assets / "sprites/title_star.png";
    // The host is asked only when a window was wanted, so the message does not appear for a run
    // that chose --headless.
    if (!headless && !hostHasDisplay()) {
        log::info("no display (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless");
        headless = true;
    }
    settings.headless = headless;
    return openSdlScreen(std::move(settings));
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

}  // namespace

int runProgram(const ProgramOptions& options) {
    // A reader of the trace or the log that goes away must not end the run:
    // the write fails instead, and the run quits as a person would, saving.
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<fs::path> assets = findAssetFolder(options.assets, sdlProgramFolder());
    if (!assets) {
        return 1;
    }
    AppProject project;
    try {
        project = loadAppProject(*assets);
    } catch (const ProjectSettingsError& e) {
        log::error(e.what());
        return 1;
    }
    std::unique_ptr<SdlScreen> screen = openScreen(*assets, project.settings, options.headless);
    if (screen == nullptr) {
        return 1;
    }
    // Asks the screen and not the option, because a run can end up headless without --headless. It
    // must come before the screen is moved into the back end, which leaves the pointer null.
    bool tour = !options.script && screen->video->headless();
    std::optional<Script> script;
    if (options.script || tour) {
        script = readScript(tour ? *assets / "scripts/tour.txt" : *options.script);
        if (!script) {
            // A script that cannot be read shares status 2 with one that does not parse, the
            // bundled tour included.
            return 2;
        }
    }
    int status = 0;
    {
        SdlBackEndSettings backEndSettings{
            .assetsRoot = *assets,
            .sprites = {project.settings.pixelsPerUnit, {0.5f, 0.5f}},
            .renderer = {project.settings.fontPath, project.settings.windowHeight}};
        auto backEnd = std::make_shared<SdlBackEnd>(std::move(screen), backEndSettings);
        if (!backEnd->fontReady()) {
            return 1;
        }
        // The run keeps a reference to the back end, so it is declared second and, as a local, let
        // go first.
        auto run = std::make_shared<ProgramRun>(
            options, *assets, std::move(project.settings),
            withEnvironmentGameId(std::move(project.advertising)), *backEnd);
        if (!run->startRecording()) {
            return 1;
        }
        // Where the frame loop does not return, these shared owners keep both objects alive after
        // this stack is gone, so they are handed over before any frame runs.
        keepForFrameLoop(backEnd);
        keepForFrameLoop(run);
        if (!run->loadFirstScene()) {
            log::error("the first scene of the build list could not be loaded");
            return 1;
        }
        status = script ? run->runScript(*script) : run->runInteractive();
        // The recording is finished whatever the status, but its failure replaces only a 0: a
        // script's 2 stays 2.
        if (!run->finishRecording() && status == 0) {
            status = 1;
        }
        // Comes last and only after success, so a failed recording (1) takes precedence over
        // unsaved preferences (3).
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
