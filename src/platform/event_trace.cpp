/*
 * Builds each trace line in a member string that the next one overwrites, so a sink must copy what
 * it keeps.
 */
#include "platform/event_trace.h"

namespace beatpad {

void EventTrace::emit(std::string_view event, std::string_view args) {
    if (!sink_) {
        return;
    }
    line_ = "trace: ";
    line_ += std::to_string(frame_);
    line_ += ' ';
    line_ += event;
    if (!args.empty()) {
        line_ += ' ';
        line_ += args;
    }
    sink_(line_);
}

}  // namespace beatpad
