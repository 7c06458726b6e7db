#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace beatpad {

// Bad input on a command line: the message goes out with the usage text.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// --seed, read as beatpad reads its own: decimal digits of 64 bits only.
void addSeedOption(CLI::App& app, std::optional<std::uint64_t>& seed);

// Parses the command line, then runs the command. --help prints the help and
// the usage and gives 0; a bad command line or a UsageError prints the error
// and the usage on standard error and gives 2; any other error gives 1.
int parseAndRun(CLI::App& app, int argc, char** argv, std::string_view usage,
                const std::function<int()>& command);

}  // namespace beatpad
