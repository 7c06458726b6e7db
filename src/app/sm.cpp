#include "app/sm.h"

#include "ads/ad.h"
#include "app/game_system.h"
#include "app/scene_lookup.h"
#include "platform/animation/animation_controller.h"
#include "platform/audio_source.h"
#include "platform/preferences_store.h"
#include "platform/world.h"

namespace beatpad {
namespace {

constexpr const char* kPressCountKey = "ADS";
constexpr std::int32_t kPressesPerAdvert = 30;

}  // namespace

void SM::onStart() {
    P = requireActiveObject(world(), "PPP").getComponent<AnimationController>();
    GameSystem = requireActiveObject(world(), "GameManager").getComponent<beatpad::GameSystem>();
    _soundSource = getComponent<AudioSource>();
    AD = requireActiveObject(world(), "GameManager").getComponent<beatpad::AD>();
}

void SM::SoundButton() {
    PreferencesStore& preferences = world().preferences();
    ShowAD = preferences.getInt(kPressCountKey, 0) + 1;
    preferences.setInt(kPressCountKey, ShowAD);
    if (ShowAD >= kPressesPerAdvert) {
        preferences.setInt(kPressCountKey, 0);
        AD->ShowInterstitialAd();
    }

    const std::vector<AudioClipRef>* clips = nullptr;
    const char* trigger = nullptr;
    switch (Button_Code) {
        case 0:
            clips = &Sound_A0;
            trigger = "Player_Left";
            break;
        case 1:
            clips = &Sound_A1;
            trigger = "Player_Down";
            break;
        case 2:
            clips = &Sound_A2;
            trigger = "Player_Up";
            break;
        case 3:
            clips = &Sound_A3;
            trigger = "Player_Right";
            break;
        default:
            return;
    }
    // A negative index wraps to a huge one, which at() rejects like any other
    // index outside the array.
    const AudioClipRef& clip = clips->at(static_cast<std::size_t>(SoundEffect_Code));
    _soundSource->playOneShot(clip, 1.0f);
    P->fireTrigger(trigger);
    _soundSource->playOneShot(clip, 1.0f);
}

}  // namespace beatpad
