#include "platform/hangup_signal.h"

namespace beatpad {

// A page has no terminal to lose.
HangupSignal::HangupSignal() = default;
HangupSignal::~HangupSignal() = default;

bool HangupSignal::received() const {
    return false;
}

}  // namespace beatpad
