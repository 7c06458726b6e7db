/*
 * Plays a clip through the world's audio under its object's name, at the product of both volumes:
 * 0.5 and 0.5 give 0.25.
 */
#include "platform/audio_source.h"

#include "platform/world.h"

namespace beatpad {

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip) {
        throw MissingReferenceError("a clip to play on '" + object().name() + "' is none");
    }
    world().audio().play(*clip, volume * volumeScale, object().name());
}

}  // namespace beatpad
