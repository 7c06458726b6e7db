#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace beatpad {

struct ProgramOptions {
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> preferences;
    std::optional<std::uint64_t> seed;
    bool trace = false;
    std::filesystem::path out = "beatpad-out";
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> record;
    double adFillSeconds = 1.0;
    double adLengthSeconds = 3.0;
    // Taps that the tap-to-sound probe measures; 0 for none.
    int measureLatencyTaps = 0;
};

// The options, or the exit status when the command line has been dealt with
// already: 0 after --help or --version, 2 after a bad option (logged).
std::optional<ProgramOptions> parseProgramOptions(int argc, char** argv, int& exitStatus);

}  // namespace beatpad
