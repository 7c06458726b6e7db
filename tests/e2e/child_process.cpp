/*
 * Forks a program with its output and error on pipes and gathers what it writes. Reading goes
 * through pump, which the waiting methods call in short slices until a line, closed pipes or a
 * deadline ends them. A set status_ marks a child already reaped, whose pid is no longer
 * signalled. runToEnd joins the steps: start, wait for the pipes to close, kill if late, then reap
 * and copy the results.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace beatpad::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// O_CLOEXEC keeps these descriptors out of the executed program, while the dup2 copies lose the
// flag and stay open. If the child held its own read end, closeOutput could not make its writes
// fail.
void makePipe(int (&fds)[2]) {
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const EnvironmentChanges& environment,
                           const std::filesystem::path& workingFolder,
                           std::optional<std::size_t> addressSpace) {
    int out[2];
    int err[2];
    makePipe(out);
    makePipe(err);
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        for (const auto& [name, value] : environment) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        // The codes 126, 125 and 127 tell a failed chdir, setrlimit or execv apart. _exit skips
        // the exit handlers and stdio buffers copied from the parent.
        if (chdir(workingFolder.c_str()) != 0) {
            _exit(126);
        }
        if (addressSpace && !kAddressSanitizer) {
            const rlimit cap{*addressSpace, *addressSpace};
            if (setrlimit(RLIMIT_AS, &cap) != 0) {
                _exit(125);
            }
        }
        std::vector<char*> argv;
        for (const std::string& a : arguments) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        // execv searches no PATH; a relative argv[0] is resolved in workingFolder, as chdir has
        // already run. The arguments must hold at least the program's path.
        execv(argv[0], argv.data());
        _exit(127);
    }
    // Unless the parent gives up its write ends, read would never report end of file and wait
    // would loop forever.
    close(out[1]);
    close(err[1]);
    out_.fd = out[0];
    err_.fd = err[0];
}

ChildProcess::~ChildProcess() {
    if (!status_) {
        kill(pid_, SIGKILL);
        wait();
    }
}

void ChildProcess::closeOutput() {
    if (out_.fd >= 0) {
        close(out_.fd);
        out_.fd = -1;
    }
}

bool ChildProcess::pump(std::chrono::milliseconds timeout) {
    // poll skips negative descriptors, so a closed stream can keep its place in the array.
    pollfd fds[2] = {{out_.fd, POLLIN, 0}, {err_.fd, POLLIN, 0}};
    if (out_.fd < 0 && err_.fd < 0) {
        return false;
    }
    if (poll(fds, 2, static_cast<int>(timeout.count())) <= 0) {
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        Stream& s = i == 0 ? out_ : err_;
        if (s.fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        char buffer[4096];
        ssize_t n = read(s.fd, buffer, sizeof buffer);
        if (n <= 0) {
            close(s.fd);
            s.fd = -1;
            continue;
        }
        s.text.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        // With "ab\ncd" in text, "ab" becomes a line and consumed moves to 3; "cd" waits for its
        // newline, and without one stays in text only.
        while ((end = s.text.find('\n', s.consumed)) != std::string::npos) {
            s.lines.push_back(s.text.substr(s.consumed, end - s.consumed));
            s.consumed = end + 1;
        }
    }
    return out_.fd >= 0 || err_.fd >= 0;
}

bool ChildProcess::waitForLine(const std::function<bool(const std::string&)>& test,
                               std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    // Starts at 0 on each call, so lines read earlier count too.
    std::size_t checked = 0;
    while (true) {
        for (; checked < out_.lines.size(); ++checked) {
            if (test(out_.lines[checked])) {
                return true;
            }
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !pump(std::min(left, std::chrono::milliseconds(100)))) {
            return false;
        }
    }
}

bool ChildProcess::waitForClose(std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return !pump(std::chrono::milliseconds(0));
        }
        if (!pump(std::min(left, std::chrono::milliseconds(100)))) {
            return true;
        }
    }
}

void ChildProcess::signal(int number) {
    if (!status_) {
        kill(pid_, number);
    }
}

// Drains the pipes first, because a child blocked on a full pipe could not exit. The status is
// kept, so a second call does not reap again; SIGKILL, number 9, gives 137.
int ChildProcess::wait() {
    while (pump(std::chrono::milliseconds(100))) {
    }
    if (!status_) {
        int raw = 0;
        waitpid(pid_, &raw, 0);
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return *status_;
}

Finished runToEnd(const std::vector<std::string>& arguments, const EnvironmentChanges& environment,
                  const std::filesystem::path& workingFolder, std::chrono::seconds limit,
                  std::optional<std::size_t> addressSpace) {
    ChildProcess child(arguments, environment, workingFolder, addressSpace);
    if (!child.waitForClose(limit)) {
        child.signal(SIGKILL);
    }
    Finished f;
    f.status = child.wait();
    f.lines = child.outputLines();
    f.errors = child.errorText();
    return f;
}

}  // namespace beatpad::testing
