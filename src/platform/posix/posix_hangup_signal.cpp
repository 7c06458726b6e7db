/*
 * Notes a SIGHUP in a flag, instead of letting it end the process, while a HangupSignal exists.
 */
#include <signal.h>

#include "platform/hangup_signal.h"

namespace beatpad {
namespace {

volatile sig_atomic_t hungUp = 0;
struct sigaction previous {};
bool installed = false;

void noteHangup(int) {
    hungUp = 1;
}

}  // namespace

HangupSignal::HangupSignal() {
    hungUp = 0;
    struct sigaction current {};
    // Only the default action is replaced: under nohup the signal stays ignored.
    if (::sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction noting {};
    noting.sa_handler = noteHangup;
    sigemptyset(&noting.sa_mask);
    // Interrupted system calls that can be restarted go on rather than fail with EINTR.
    noting.sa_flags = SA_RESTART;
    installed = ::sigaction(SIGHUP, &noting, &previous) == 0;
}

HangupSignal::~HangupSignal() {
    if (installed) {
        ::sigaction(SIGHUP, &previous, nullptr);
        installed = false;
    }
}

bool HangupSignal::received() const {
    return hungUp != 0;
}

}  // namespace beatpad
