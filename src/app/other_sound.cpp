/*
 * Finds the object's audio source once in onStart, which must run before PlaySound uses it.
 */
#include "app/other_sound.h"

#include "platform/audio_source.h"
#include "platform/world.h"

namespace beatpad {

void OtherSound::onStart() {
    _soundSource = getComponent<AudioSource>();
}

void OtherSound::PlaySound() {
    _soundSource->playOneShot(Sound, 1.0f);
}

}  // namespace beatpad
