/*
 * Looks up both components on the GameManager object once, at start, and closes the panel through
 * the game system's own back handler.
 */
#include "app/sound_choose_button.h"

#include "ads/ad.h"
#include "app/game_system.h"
#include "app/scene_lookup.h"
#include "platform/world.h"

namespace beatpad {

void SoundChooseButton::onStart() {
    _gameSystem = requireActiveObject(world(), "GameManager").getComponent<GameSystem>();
    _ad = requireActiveObject(world(), "GameManager").getComponent<AD>();
}

void SoundChooseButton::ClickButton() {
    // Recorded first, because OnSettingButtonBack throws when it finds no active setting button.
    _gameSystem->Sound_Code_True = Choose_Code;
    _ad->ShowInterstitialAd();
    _gameSystem->OnSettingButtonBack();
}

}  // namespace beatpad
