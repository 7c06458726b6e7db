#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace beatpad::testing {

// Changes to the environment a child starts with: a value sets the variable,
// none removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// A program started with pipes on its standard output and error, read line by
// line as it runs.
class ChildProcess {
  public:
    // addressSpace, when given, caps the child's address space in bytes (not
    // under AddressSanitizer, whose shadow memory is reserved up front).
    ChildProcess(const std::vector<std::string>& arguments, const EnvironmentChanges& environment,
                 const std::filesystem::path& workingFolder,
                 std::optional<std::size_t> addressSpace = std::nullopt);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads until a line of standard output satisfies the test or the time is
    // up; true when one did.
    bool waitForLine(const std::function<bool(const std::string&)>& test,
                     std::chrono::milliseconds timeout);
    // Reads until the child closes its output or the time is up; true when it
    // closed it.
    bool waitForClose(std::chrono::milliseconds timeout);
    void signal(int number);
    // Stops reading the standard output, as a reader that goes away does:
    // the child's next write to it fails.
    void closeOutput();
    // Reads everything left and returns the exit status (128 + the signal for
    // a child killed by one).
    int wait();

    pid_t pid() const { return pid_; }
    const std::vector<std::string>& outputLines() const { return out_.lines; }
    const std::string& errorText() const { return err_.text; }

  private:
    struct Stream {
        int fd = -1;
        std::string text;
        std::vector<std::string> lines;
        std::size_t consumed = 0;
    };
    // Reads what is there within the time; false when both pipes are closed.
    bool pump(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    Stream out_;
    Stream err_;
    std::optional<int> status_;
};

struct Finished {
    int status = -1;
    std::vector<std::string> lines;
    std::string errors;
};

// Runs a program to its end, killing it after the time limit.
Finished runToEnd(const std::vector<std::string>& arguments,
                  const EnvironmentChanges& environment = {},
                  const std::filesystem::path& workingFolder = std::filesystem::current_path(),
                  std::chrono::seconds limit = std::chrono::seconds(60),
                  std::optional<std::size_t> addressSpace = std::nullopt);

}  // namespace beatpad::testing
