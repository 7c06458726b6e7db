#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace beatpad {

class Button;

// The settings of a scene: the persistent mute setting, applied every frame
// to the master volume and the two indicators; portrait orientation; the
// X-with-Z chord that clears the stored preferences; and the settings panel's
// buttons, which cover the screen and, Time seconds later, either load the
// first scene or close the panel before uncovering it again.
class GameSystem : public Component {
  public:
    ObjectRef UI_2;
    std::int32_t Sound_Code_True = 0;
    ObjectRef MuteF;
    ObjectRef MuteT;
    std::int32_t IsMute = 0;
    float Time = 0.0f;
    ComponentRef<Button> Back;

    void onStart() override;
    void onFrame() override;

    void SoundMute();
    void OnSettingButton();
    void OnSettingButtonBack();
    void BnBnB();

  private:
    void CloseSettingsPanel();
    void LoadFirstScene();
    void showSoundOn();
    void showSoundOff();
};

}  // namespace beatpad
