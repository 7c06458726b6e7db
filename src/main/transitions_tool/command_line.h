#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace beatpad {

// Bad input on a command line: the message goes out with the usage text.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses the command line, then runs the command. --help prints the help and
// the usage and gives 0; a bad command line or a UsageError prints the error
// and the usage on standard error and gives 2; any other error gives 1.
int parseAndRun(CLI::App& app, int argc, char** argv, std::string_view usage,
                const std::function<int()>& command);

}  // namespace beatpad
