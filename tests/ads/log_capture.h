/*
 * Records log output in tests so that they can check for whole lines.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace beatpad::testing {

// Collects log lines as "LEVEL: TEXT" while it lives.
class LogCapture {
  public:
    LogCapture()
        : sink_([this](LogLevel level, std::string_view text) {
              lines.push_back(std::string(logLevelName(level)) + ": " + std::string(text));
          }) {}

    std::vector<std::string> lines;

    bool contains(const std::string& line) const {
        for (const std::string& l : lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

  private:
    // Declared after lines, so it is built after it and destroyed before it: the callback has a
    // live vector for as long as the sink exists.
    ScopedLogSink sink_;
};

}  // namespace beatpad::testing
