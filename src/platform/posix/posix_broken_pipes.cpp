/*
 * Makes a write to a closed pipe fail with EPIPE instead of ending the process.
 */
#include <signal.h>

#include "platform/broken_pipes.h"

namespace beatpad {

void ignoreBrokenPipes() {
    ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace beatpad
