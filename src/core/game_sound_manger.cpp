/*
 * Polls the sound switch in each frame and writes it to the volumes, so a changed switch needs no
 * signal and a sound already playing falls silent too. Button taps and challenges arrive through
 * the signals that Awake connects.
 */
#include "core/game_sound_manger.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "platform/device/device.h"
#include "platform/engine/input.h"
#include "platform/engine/scenes.h"

namespace tavlora {

void GameSoundManger::Awake() {
  // A second copy leaves before it connects, so that one tap plays one click.
  if (_instance) return object().Destroy();
  _instance = this;
  Input::ButtonTapped.Connect(*this, [this] { PlayButtonClick(); });
  RPCController::ChallengeReceived.Connect(*this, PushNotification_PopupShow);
}

void GameSoundManger::PushNotification_PopupShow(const Challenge& NotificationData) {
  if (Preferences::IsOn(Constants::NOTIFICATION_ON)) ChallengeToShow.Emit(NotificationData);
}

void GameSoundManger::Start() {
  instance = this;
  // Sets the volumes ahead of Play, so that the music does not start aloud with the switch off.
  Update();
  SoundBgMusic.Play();
}

void GameSoundManger::Update() {
  Device::KeepScreenAwake();
  const double volume = Preferences::IsOn(Constants::SOUND_ON) ? 1 : 0;
  for (AudioSource* effect :
       {&SoundButtonClick, &SoundGameStart, &WinnerScreen, &LoseScreen, &PinMove, &DiceRoll,
        &StopPoint, &WinBox, &BiteSound, &Got6OnDice, &Notice}) {
    effect->SetVolume(volume);
  }
  // In the game scene the music plays on at volume 0, while the effects follow the switch alone.
  SoundBgMusic.SetVolume(Scenes::Current() == Constants::Scene_GamePlayScene ? 0 : volume);
}

}  // namespace tavlora
