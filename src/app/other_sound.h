#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace beatpad {

class AudioSource;

// A button that plays one fixed clip.
class OtherSound : public Component {
  public:
    AudioClipRef Sound;

    void onStart() override;
    void PlaySound();

  private:
    ComponentRef<AudioSource> _soundSource;
};

}  // namespace beatpad
