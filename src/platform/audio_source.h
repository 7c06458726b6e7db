#pragma once

#include "platform/audio.h"
#include "platform/component.h"

namespace beatpad {

// Plays clips for its scene object.
class AudioSource : public Component {
  public:
    float volume = 1.0f;

    // Raises MissingReferenceError for a clip that is none.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
};

}  // namespace beatpad
