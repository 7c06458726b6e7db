/*
 * Makes the UI component types known to the registry by name, with the fields to expose and the
 * handler that a click binding can look up.
 */
#include "platform/ui/register_ui.h"

#include "platform/scene_data/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/log_on_click.h"
#include "platform/ui/pointer_blocker.h"

namespace beatpad {

void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Button>("Button")
        .field("interactable", &Button::interactable,
               {.help = "Reacts to the pointer; the enabled flag also switches it"})
        .field("fireOnPress", &Button::fireOnPress,
               {.help = "Runs the bindings when the pointer goes down, not when it is lifted"})
        .field("keys", &Button::keys, {.help = "Keys that press the button"})
        .field("bindings", &Button::bindings, {.help = "What a click runs, in order"});
    registry.add<PointerBlocker>("PointerBlocker");
    // Bindings find the handler by this string, so changing it breaks those that use it, while the
    // C++ method can be renamed freely.
    registry.add<LogOnClick>("LogOnClick")
        .field("message", &LogOnClick::message)
        .handler("Log", &LogOnClick::Log);
}

}  // namespace beatpad
