#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace beatpad {

class AD;

// A chooser button: covers the screen, and half a second later loads scene
// Ch, requests an interstitial and uncovers the screen. Only the first of
// several quick presses loads.
class Choose : public Component {
  public:
    std::int32_t Ch = 0;
    ComponentRef<AD> ad;

    void OnCh();

  private:
    void LoadChosenScene();

    std::int32_t _loadStarted = 0;
};

}  // namespace beatpad
