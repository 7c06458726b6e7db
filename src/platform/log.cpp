/*
 * Sends each log line through one replaceable sink shared by the whole program. The level
 * functions all go through write(), and setSink() swaps the target.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace beatpad {

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "error";
}

namespace log {
namespace {

// Made on first use, so logging works even while other static objects are being set up.
LogSink& currentSink() {
    static LogSink sink = printToStandardOutput;
    return sink;
}

}  // namespace

void printToStandardOutput(LogLevel level, std::string_view text) {
    std::string_view name = logLevelName(level);
    // A string_view need not end in a NUL, so the lengths are passed as precisions.
    std::fprintf(stdout, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(stdout);
}

void write(LogLevel level, std::string_view text) {
    // An empty sink drops the line; calling it would throw.
    if (currentSink()) {
        currentSink()(level, text);
    }
}

void info(std::string_view text) {
    write(LogLevel::Info, text);
}
void warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void error(std::string_view text) {
    write(LogLevel::Error, text);
}

LogSink setSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace log
}  // namespace beatpad
