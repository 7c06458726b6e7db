/*
 * Describes the app's components to the registry under text names, so that a scene file can name a
 * type, fill its fields and reach its handlers without knowing the C++ behind them. An add call
 * opens one type, and the field and handler calls chained to it bind a string to a member pointer.
 * The strings stand apart from the members: renaming a member in C++ leaves its string as it was,
 * while changing a string cuts off the scene files that use it.
 */
#include "app/app_components.h"

#include "ads/ad.h"
#include "app/choose.h"
#include "app/game_system.h"
#include "app/other_sound.h"
#include "app/random_camera_color.h"
#include "app/scene_load.h"
#include "app/shown_with_keyboard.h"
#include "app/skin_manager.h"
#include "app/sm.h"
#include "app/sound_choose_button.h"
#include "app/time_scale_keys.h"
#include "app/your_game_logic.h"
#include "platform/animation/animation_controller.h"
#include "platform/audio_source.h"
#include "platform/scene_data/component_registry.h"
#include "platform/ui/button.h"

namespace beatpad {

void registerAppComponents(ComponentRegistry& registry) {
    // GameSystem::onStart replaces IsMute with the stored preference and SoundChooseButton writes
    // Sound_Code_True, so a value given in a scene file for either is only a starting value.
    registry.add<GameSystem>("GameSystem")
        .field("UI_2", &GameSystem::UI_2, {.help = "the settings panel, hidden when it closes"})
        .field("Sound_Code_True", &GameSystem::Sound_Code_True,
               {.help = "the sound set last chosen"})
        .field("MuteF", &GameSystem::MuteF, {.help = "shown while the sound is on"})
        .field("MuteT", &GameSystem::MuteT, {.help = "shown while the sound is muted"})
        .field("IsMute", &GameSystem::IsMute, {.help = "0 sound on, 1 muted"})
        .field("Time", &GameSystem::Time,
               {.help = "seconds between covering the screen and the panel's next step"})
        .field("Back", &GameSystem::Back, {.help = "the settings panel's back button"})
        .handler("SoundMute", &GameSystem::SoundMute)
        .handler("OnSettingButton", &GameSystem::OnSettingButton)
        .handler("OnSettingButtonBack", &GameSystem::OnSettingButtonBack)
        .handler("BnBnB", &GameSystem::BnBnB);

    // Button_Code carries the range 0 to 3 because SoundButton has a case for just those four.
    // SoundEffect_Code has no range here: its limit is the size of the chosen array, which
    // SoundButton checks at the press.
    registry.add<SM>("SM")
        .field("Button_Code", &SM::Button_Code,
               {.minimum = 0, .maximum = 3, .help = "0 left, 1 down, 2 up, 3 right"})
        .field("SoundEffect_Code", &SM::SoundEffect_Code,
               {.help = "index of the clip in the direction's array"})
        .field("Sound_A0", &SM::Sound_A0)
        .field("Sound_A1", &SM::Sound_A1)
        .field("Sound_A2", &SM::Sound_A2)
        .field("Sound_A3", &SM::Sound_A3)
        .field("Sound_A4", &SM::Sound_A4)
        .field("GameSystem", &SM::GameSystem)
        .field("P", &SM::P)
        .field("AD", &SM::AD)
        .field("ShowAD", &SM::ShowAD, {.help = "the press count of the last press"})
        .handler("SoundButton", &SM::SoundButton);

    // The links to the game system and the advertising component are not fields, because the
    // button's onStart finds them by object name.
    registry.add<SoundChooseButton>("SoundChooseButton")
        .field("Choose_Code", &SoundChooseButton::Choose_Code,
               {.help = "the sound set this button stands for"})
        .handler("ClickButton", &SoundChooseButton::ClickButton);

    registry.add<OtherSound>("OtherSound")
        .field("Sound", &OtherSound::Sound)
        .handler("PlaySound", &OtherSound::PlaySound);

    registry.add<Choose>("Choose")
        .field("Ch", &Choose::Ch, {.help = "build index of the scene to load"})
        .field("ad", &Choose::ad, {.help = "the advertising controller asked for an interstitial"})
        .handler("OnCh", &Choose::OnCh);

    registry.add<SceneLoad>("SceneLoad")
        .field("load_code", &SceneLoad::load_code, {.help = "build index of the scene to load"})
        .handler("OnClick", &SceneLoad::OnClick);

    registry.add<SkinManager>("SkinManager")
        .field("Piano", &SkinManager::Piano)
        .field("playerSkin_Code", &SkinManager::playerSkin_Code)
        .field("No_playerSkin_Code", &SkinManager::No_playerSkin_Code);

    registry.add<RandomCameraColor>("RandomCameraColor");
    registry.add<ShownWithKeyboard>("ShownWithKeyboard");
    // T and TheWorld add nothing to TimeScaleKeys; each is registered so that a scene file can use
    // either name.
    registry.add<T>("T");
    registry.add<TheWorld>("TheWorld");

    // levelToLoad is a string handed to the transition controller, while Choose and SceneLoad hold
    // integer build indices.
    registry.add<YourGameLogic>("YourGameLogic")
        .field("levelToLoad", &YourGameLogic::levelToLoad, {.help = "the scene the T key loads"})
        .field("_transitionOutKey", &YourGameLogic::_transitionOutKey)
        .field("_transitionInKey", &YourGameLogic::_transitionInKey)
        .field("_transitionOutNoSceneSwitchKey", &YourGameLogic::_transitionOutNoSceneSwitchKey)
        .field("_transitionInNoSceneSwitchKey", &YourGameLogic::_transitionInNoSceneSwitchKey);
}

}  // namespace beatpad
