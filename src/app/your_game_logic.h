#pragma once

#include <string>

#include "platform/component.h"
#include "platform/key_code.h"

namespace beatpad {

// Drives the transition controller from four keys, one request a frame at
// most: change to levelToLoad, finish a held uncovering, cover, uncover.
class YourGameLogic : public Component {
  public:
    std::string levelToLoad = "Transition Block Demo";
    KeyCode _transitionOutKey = KeyCode::T;
    KeyCode _transitionInKey = KeyCode::Y;
    KeyCode _transitionOutNoSceneSwitchKey = KeyCode::G;
    KeyCode _transitionInNoSceneSwitchKey = KeyCode::H;

    void onFrame() override;
};

}  // namespace beatpad
