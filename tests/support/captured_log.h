#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace beatpad::testing {

struct LogLine {
    LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
    friend void PrintTo(const LogLine& line, std::ostream* out) {
        *out << logLevelName(line.level) << ": " << line.text;
    }
};

// Collects every log line for the lifetime of the object.
class CapturedLog {
  public:
    CapturedLog()
        : sink_([this](LogLevel level, std::string_view text) {
              lines.push_back({level, std::string(text)});
          }) {}
    std::vector<LogLine> lines;

    // The texts of the lines of one level, in order.
    std::vector<std::string> texts(LogLevel level) const {
        std::vector<std::string> found;
        for (const LogLine& line : lines) {
            if (line.level == level) {
                found.push_back(line.text);
            }
        }
        return found;
    }

    // The texts of every line, whatever its level.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const LogLine& line : lines) {
            found.push_back(line.text);
        }
        return found;
    }

    // Every line as "LEVEL: TEXT", as the default sink prints it.
    std::vector<std::string> printed() const {
        std::vector<std::string> found;
        for (const LogLine& line : lines) {
            found.push_back(std::string(logLevelName(line.level)) + ": " + line.text);
        }
        return found;
    }

  private:
    ScopedLogSink sink_;
};

}  // namespace beatpad::testing
