/*
 * Turns argv into the options of a run, or into an exit status. CLI11 writes flags and numbers
 * straight into the result, while the optional paths and the seed land in locals first, so that
 * the result can leave them unset when they were not given. A pass after parsing refuses certain
 * empty paths, and only then are the locals copied over. The exit status is written only where no
 * options are returned.
 */
#include "main/beatpad/program_options.h"

#include <CLI/CLI.hpp>
#include <string>
#include <tuple>

#include "platform/decimal_text.h"
#include "platform/log.h"
#include "platform/seed_text.h"

namespace beatpad {
namespace {

// Seconds of the simulated advertising network: a number of seconds that
// passes, so neither NaN nor infinity, and a day at most.
constexpr double kMostAdvertSeconds = 86400.0;

std::string checkSeconds(const std::string& text) {
    double seconds = 0.0;
    // Stated as the range that passes, so that NaN, for which both comparisons are false, is
    // refused too. 86400 itself passes and 86401 does not.
    if (!readDecimal(text, seconds) || !(seconds >= 0.0 && seconds <= kMostAdvertSeconds)) {
        return "expected seconds from 0 to 86400, not '" + text + "'";
    }
    // CLI11 takes an empty string from a validator as acceptance and other text as the error to
    // report.
    return {};
}

}  // namespace

std::optional<ProgramOptions> parseProgramOptions(int argc, char** argv, int& exitStatus) {
    CLI::App app{
        "beatpad: four sound pads, a dancing character and block screen transitions.\n"
        "Opens a window when there is a display and runs headless otherwise.",
        "beatpad"};
    app.set_version_flag("--version", "beatpad " BEATPAD_VERSION);
    ProgramOptions o;
    // The output folder starts from the struct's own default, which the help then shows and which
    // stays when the option is absent.
    std::string script, preferences, assets, record, out = o.out.string();
    std::uint64_t seed = 0;
    app.add_flag("--headless", o.headless, "Run without a window, on the 1/60 s manual clock");
    app.add_option("--script", script,
                   "Drive the app from a script (without one, headless plays the tour)");
    CLI::Option* preferencesOption =
        app.add_option("--prefs", preferences,
                       "Preferences file (default: prefs.json in the per-user data folder)");
    // CLI11 runs validators on the argument's text, before it is converted to the 64-bit integer.
    CLI::Option* seedOption =
        app.add_option("--seed", seed, "Seed of the shared random source (default: the clock)")
            ->check(CLI::Validator([](const std::string& text) { return seedProblem(text); },
                                   "0 to 2^64-1"));
    app.add_flag("--trace", o.trace, "Print engine events as 'trace: FRAME EVENT ARGS'");
    CLI::Option* outOption =
        app.add_option("--out", out, "Folder for shots")->capture_default_str();
    app.add_option("--assets", assets,
                   "Assets folder (default: assets next to the program, else the source tree's)");
    CLI::Option* recordOption =
        app.add_option("--record", record, "Record the mixed sound output to a WAV file");
    app.add_option("--ad-fill", o.adFillSeconds,
                   "Seconds the simulated advertising network takes to fill a placement")
        ->check(CLI::Validator(checkSeconds, "0 to 86400"))
        ->capture_default_str();
    app.add_option("--ad-length", o.adLengthSeconds,
                   "Seconds a full-screen advert runs before it can be closed")
        ->check(CLI::Validator(checkSeconds, "0 to 86400"))
        ->capture_default_str();
    // The range starts at 1, so the default of 0 can only mean that no probe was asked for.
    app.add_option("--measure-latency", o.measureLatencyTaps,
                   "Tap a pad this many times through the window's event queue, log the time "
                   "from each press to its sound, then quit")
        ->check(CLI::Range(1, 1000));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help and --version end the parse by throwing Success, which derives from ParseError.
        // Caught after it, they would be logged as errors with status 2.
        exitStatus = app.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        log::error(std::string(e.what()) + " (see beatpad --help)");
        exitStatus = 2;
        return std::nullopt;
    }
    // The count tells an empty value that was given from an option left out, since both leave an
    // empty string unless there is a default.
    for (auto [option, value, what] :
         {std::tuple{preferencesOption, &preferences, "a file"},
          std::tuple{recordOption, &record, "a file"}, std::tuple{outOption, &out, "a folder"}}) {
        if (option->count() > 0 && value->empty()) {
            log::error(option->get_name() + ": expected " + what +
                       ", not an empty path (see beatpad --help)");
            exitStatus = 2;
            return std::nullopt;
        }
    }
    if (!script.empty()) {
        o.script = script;
    }
    // An empty string now means that the option was absent, as the loop above has refused an empty
    // value that was given.
    if (!preferences.empty()) {
        o.preferences = preferences;
    }
    if (!assets.empty()) {
        o.assets = assets;
    }
    if (!record.empty()) {
        o.record = record;
    }
    // 0 is a valid seed, so the value cannot show whether one was given; only the count can.
    if (seedOption->count() > 0) {
        o.seed = seed;
    }
    o.out = out;
    return o;
}

}  // namespace beatpad
