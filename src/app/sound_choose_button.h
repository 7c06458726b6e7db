#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace beatpad {

class AD;
class GameSystem;

// A sound-set button of the settings panel: records the set, requests an
// interstitial and closes the panel.
class SoundChooseButton : public Component {
  public:
    std::int32_t Choose_Code = 0;

    void onStart() override;
    void ClickButton();

  private:
    ComponentRef<GameSystem> _gameSystem;
    ComponentRef<AD> _ad;
};

}  // namespace beatpad
