#pragma once

#include "platform/component.h"

namespace beatpad {

// Shows its object's drawing (a hint that names a key) only where there is a
// keyboard: from the first frame where the host has one, otherwise from the
// first key that goes down. On a touch screen there is no key to press.
class ShownWithKeyboard : public Component {
  public:
    void onFrame() override;
};

}  // namespace beatpad
