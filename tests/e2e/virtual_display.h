#pragma once

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "child_process.h"

namespace beatpad::testing {

inline std::optional<std::filesystem::path> findProgram(const std::string& name) {
    for (const char* folder : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

// An X server of its own, on a display number it picks and reports.
class VirtualDisplay {
  public:
    VirtualDisplay(const std::filesystem::path& xvfb, const std::filesystem::path& folder,
                   const std::string& screen = "1024x1024x24")
        : server_({xvfb.string(), "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"},
                  {}, folder) {
        server_.waitForLine([&](const std::string& line) { return !line.empty(); },
                            std::chrono::seconds(20));
        if (!server_.outputLines().empty()) {
            name_ = ":" + server_.outputLines().front();
        }
    }
    ~VirtualDisplay() {
        server_.signal(SIGTERM);
        server_.wait();
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }

    // For a program that opens its window here: no sound card is needed, and
    // LeakSanitizer is off. The X11 and D-Bus libraries that SDL loads and
    // unloads at run time leave allocations it cannot attribute, since their
    // modules are gone by exit; headless runs of the same code keep the check.
    EnvironmentChanges environment() const {
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string options = asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "";
        return {{"DISPLAY", name_},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"SDL_AUDIODRIVER", "dummy"},
                {"ASAN_OPTIONS", options + "detect_leaks=0"}};
    }

  private:
    ChildProcess server_;
    std::string name_;
};

}  // namespace beatpad::testing
