#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "main/beatpad/app_project.h"
#include "main/beatpad/program_run.h"
#include "platform/headless/script.h"
#include "platform/null/null_back_end.h"
#include "support/captured_log.h"

namespace beatpad::testing {

// What a script did to the app run in this process over the null back end.
struct InProcessRun {
    int status = -1;
    std::vector<std::string> trace;  // as the program's --trace prints it
    std::vector<LogLine> log;
    std::vector<std::string> played;  // the clips the back end was given
};

// Runs the project and scenes of the assets folder as `beatpad --headless
// --seed 7` runs them, in this process and over the null back end.
inline InProcessRun playInProcess(const std::filesystem::path& assets, const std::string& text) {
    InProcessRun played;
    std::istringstream in(text);
    auto parsed = parseScript(in);
    if (!std::holds_alternative<Script>(parsed)) {
        ADD_FAILURE() << "bad script line " << std::get<ScriptError>(parsed).line;
        return played;
    }
    ProgramOptions options;
    options.headless = true;
    options.seed = 7;
    AppProject project = loadAppProject(assets);

    CapturedLog log;
    NullBackEnd backEnd;
    {
        ProgramRun run(options, assets, std::move(project.settings), project.advertising, backEnd);
        run.world().trace().setSink(
            [&](std::string_view line) { played.trace.emplace_back(line); });
        if (!run.loadFirstScene()) {
            ADD_FAILURE() << "the first scene did not load";
            return played;
        }
        played.status = run.runScript(std::get<Script>(parsed));
    }
    played.log = log.lines;
    played.played = backEnd.nullAudio().played;
    return played;
}

}  // namespace beatpad::testing
