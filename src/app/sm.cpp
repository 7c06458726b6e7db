/*
 * Handles a pad press in two parts: the advert count, then the sound and the dance. The count
 * lives in the preferences store, not in the pad, so it carries across pads and scenes.
 * Button_Code then picks an array and a trigger together, and SoundEffect_Code picks the clip
 * within that array. onStart has to run first, since it finds the objects a press uses.
 */
#include "app/sm.h"

#include <limits>
#include <string>

#include "ads/ad.h"
#include "app/game_system.h"
#include "app/scene_lookup.h"
#include "platform/animation/animation_controller.h"
#include "platform/audio_source.h"
#include "platform/index_out_of_range_error.h"
#include "platform/preferences_store.h"
#include "platform/world.h"

namespace beatpad {
namespace {

constexpr const char* kPressCountKey = "ADS";
constexpr std::int32_t kPressesPerAdvert = 30;

}  // namespace

void SM::onStart() {
    P = requireActiveObject(world(), "PPP").getComponent<AnimationController>();
    // The beatpad:: prefix is needed because the member GameSystem hides the class of the same
    // name inside SM.
    GameSystem = requireActiveObject(world(), "GameManager").getComponent<beatpad::GameSystem>();
    _soundSource = getComponent<AudioSource>();
    AD = requireActiveObject(world(), "GameManager").getComponent<beatpad::AD>();
}

void SM::SoundButton() {
    PreferencesStore& preferences = world().preferences();
    // A stored count at the largest integer stays there rather than wrap.
    std::int32_t stored = preferences.getInt(kPressCountKey, 0);
    ShowAD = stored < std::numeric_limits<std::int32_t>::max() ? stored + 1 : stored;
    preferences.setInt(kPressCountKey, ShowAD);
    // With 29 stored, this press makes ShowAD 30, stores 0 and requests the advert; ShowAD itself
    // stays 30 until the pad's next press.
    if (ShowAD >= kPressesPerAdvert) {
        preferences.setInt(kPressCountKey, 0);
        AD->ShowInterstitialAd();
    }

    const std::vector<AudioClipRef>* clips = nullptr;
    const char* clipsName = nullptr;
    const char* trigger = nullptr;
    switch (Button_Code) {
        case 0:
            clips = &Sound_A0;
            clipsName = "Sound_A0";
            trigger = "Player_Left";
            break;
        case 1:
            clips = &Sound_A1;
            clipsName = "Sound_A1";
            trigger = "Player_Down";
            break;
        case 2:
            clips = &Sound_A2;
            clipsName = "Sound_A2";
            trigger = "Player_Up";
            break;
        case 3:
            clips = &Sound_A3;
            clipsName = "Sound_A3";
            trigger = "Player_Right";
            break;
        default:
            // Another code plays nothing, though the press has already been counted.
            return;
    }
    // An array of 4 clips accepts 0 to 3, and an empty one refuses every index. The check comes
    // before the sound and the trigger, so a bad index starts neither.
    if (SoundEffect_Code < 0 || static_cast<std::size_t>(SoundEffect_Code) >= clips->size()) {
        throw IndexOutOfRangeError("SoundEffect_Code " + std::to_string(SoundEffect_Code) +
                                   " is outside " + clipsName + ", which holds " +
                                   std::to_string(clips->size()) + " clips");
    }
    const AudioClipRef& clip = (*clips)[static_cast<std::size_t>(SoundEffect_Code)];
    _soundSource->playOneShot(clip, 1.0f);
    P->fireTrigger(trigger);
    _soundSource->playOneShot(clip, 1.0f);
}

}  // namespace beatpad
