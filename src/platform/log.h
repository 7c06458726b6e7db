#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace beatpad {

enum class LogLevel { Info, Warning, Error };

std::string_view logLevelName(LogLevel level);

// Where log lines go. The default sink prints "info: TEXT", "warning: TEXT"
// and "error: TEXT" to standard output; tests install a capturing sink.
using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace log {

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);

// Replaces the sink and returns the previous one.
LogSink setSink(LogSink sink);
void printToStandardOutput(LogLevel level, std::string_view text);

}  // namespace log

// Installs a sink for the lifetime of the object and restores the previous one.
class ScopedLogSink {
  public:
    explicit ScopedLogSink(LogSink sink) : previous_(log::setSink(std::move(sink))) {}
    ~ScopedLogSink() { log::setSink(std::move(previous_)); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

  private:
    LogSink previous_;
};

}  // namespace beatpad
