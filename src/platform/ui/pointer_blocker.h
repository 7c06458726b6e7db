#pragma once

#include "platform/component.h"

namespace beatpad {

// Makes the sprite of its object catch the pointer, so that buttons drawn
// beneath it get no presses (a panel's background, an overlay).
class PointerBlocker : public Component {};

}  // namespace beatpad
