#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace beatpad {

class AD;
class AnimationController;
class AudioSource;
class GameSystem;

// A sound pad. A press counts towards the next interstitial (the counter
// "ADS" is shared by every pad in every scene), plays the clip of its
// direction twice at once and makes the character dance that way.
class SM : public Component {
  public:
    std::int32_t Button_Code = 0;
    std::int32_t SoundEffect_Code = 0;
    std::vector<AudioClipRef> Sound_A0;
    std::vector<AudioClipRef> Sound_A1;
    std::vector<AudioClipRef> Sound_A2;
    std::vector<AudioClipRef> Sound_A3;
    std::vector<AudioClipRef> Sound_A4;
    ComponentRef<beatpad::GameSystem> GameSystem;
    ComponentRef<AnimationController> P;
    ComponentRef<beatpad::AD> AD;
    std::int32_t ShowAD = 0;

    void onStart() override;
    void SoundButton();

  private:
    ComponentRef<AudioSource> _soundSource;
};

}  // namespace beatpad
