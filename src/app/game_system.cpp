/*
 * Keeps the mute choice in the preferences store and mirrors it in IsMute, from which each frame
 * sets the volume and the indicators again. The panel's buttons work in two steps: the handler
 * covers the screen and queues a private method, which changes the scene or panel and then
 * uncovers. Both steps need a Transitioner and throw without one.
 */
#include "app/game_system.h"

#include "app/scene_lookup.h"
#include "platform/audio.h"
#include "platform/input_state.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/screen.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

constexpr const char* kMuteKey = "SoundIsMute";
constexpr const char* kSettingButton = "Setting Button";

}  // namespace

void GameSystem::onStart() {
    IsMute = world().preferences().getInt(kMuteKey, 0);
}

void GameSystem::onFrame() {
    // A value other than 0 or 1 matches neither test and leaves the volume and indicators as they
    // were.
    if (IsMute == 0) {
        showSoundOn();
    }
    if (IsMute == 1) {
        showSoundOff();
    }
    world().screen().setOrientation(ScreenOrientation::Portrait);
    const InputState& input = world().input();
    if (input.wentDownTogether(KeyCode::X, KeyCode::Z)) {
        world().preferences().deleteAll();
        log::info("Re0");
    }
}

void GameSystem::SoundMute() {
    PreferencesStore& preferences = world().preferences();
    // The toggle starts from the stored value, not from the field: stored 1 becomes 0 with sound
    // on, and stored 0 becomes 1 with sound off.
    IsMute = preferences.getInt(kMuteKey, 0);
    if (IsMute == 1) {
        IsMute = 0;
        preferences.setInt(kMuteKey, 0);
        showSoundOn();
    } else if (IsMute == 0) {
        IsMute = 1;
        preferences.setInt(kMuteKey, 1);
        log::info("?!");
        showSoundOff();
    }
    preferences.save();
}

void GameSystem::OnSettingButton() {
    requireTransitioner().TransitionOutWithoutChangingScene();
    invokeLater(&GameSystem::LoadFirstScene, Time);
}

void GameSystem::LoadFirstScene() {
    world().scenes().load(0);
    requireTransitioner().TransitionInWithoutChangingScene();
}

void GameSystem::OnSettingButtonBack() {
    // The result is dropped on purpose: a missing button throws here, before the back button is
    // disabled or the screen covered.
    requireActiveObject(world(), kSettingButton);
    Back->setEnabled(false);
    requireTransitioner().TransitionOutWithoutChangingScene();
    invokeLater(&GameSystem::CloseSettingsPanel, Time);
}

void GameSystem::CloseSettingsPanel() {
    // Looked up again because the delay has passed since the press; a failure here leaves the
    // panel open.
    ComponentRef<Button> settingButton =
        requireActiveObject(world(), kSettingButton).getComponent<Button>();
    UI_2->setActive(false);
    requireTransitioner().TransitionInWithoutChangingScene();
    settingButton->setEnabled(true);
}

void GameSystem::BnBnB() {}

void GameSystem::showSoundOn() {
    world().audio().setMasterVolume(1.0f);
    MuteF->setActive(true);
    MuteT->setActive(false);
}

void GameSystem::showSoundOff() {
    world().audio().setMasterVolume(0.0f);
    MuteF->setActive(false);
    MuteT->setActive(true);
}

}  // namespace beatpad
