/*
 * Sends the component's message text unchanged to the info log.
 */
#include "platform/ui/log_on_click.h"

#include "platform/log.h"

namespace beatpad {

void LogOnClick::Log() {
    log::info(message);
}

}  // namespace beatpad
