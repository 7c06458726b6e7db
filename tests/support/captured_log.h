#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace beatpad::testing {

struct LogLine {
    LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

// Collects every log line for the lifetime of the object.
class CapturedLog {
  public:
    CapturedLog()
        : sink_([this](LogLevel level, std::string_view text) {
              lines.push_back({level, std::string(text)});
          }) {}
    std::vector<LogLine> lines;

  private:
    ScopedLogSink sink_;
};

}  // namespace beatpad::testing
