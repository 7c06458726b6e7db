#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace beatpad {

// One line per engine event, "trace: FRAME EVENT ARGS", when switched on.
// Callers test enabled() before formatting arguments.
class EventTrace {
  public:
    using Sink = std::function<void(std::string_view line)>;

    bool enabled() const { return static_cast<bool>(sink_); }
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setFrame(std::uint64_t frame) { frame_ = frame; }
    void emit(std::string_view event, std::string_view args = {});

  private:
    Sink sink_;
    std::uint64_t frame_ = 0;
    std::string line_;
};

}  // namespace beatpad
