#pragma once

#include "core/records/friends.h"
#include "platform/device/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/signal.h"

namespace tavlora {

// The app's sounds, under the player's sound switch. It also keeps the screen awake.
class GameSoundManger : public Component {
 public:
  using Component::Component;

  static inline Ref<GameSoundManger> instance;
  static Ref<GameSoundManger> Instance() { return _instance; }

  void PlayButtonClick() { SoundButtonClick.Play(); }

  using Challenge = ModelJson::ChallengeFreindNotificationResponseData;
  // Asks the menu, if it is up, for a challenge card, unless notifications are switched off.
  static void PushNotification_PopupShow(const Challenge& NotificationData);
  static inline Signal<const Challenge&> ChallengeToShow;

  AudioSource SoundButtonClick{"SoundButtonClick"};
  AudioSource SoundBgMusic{"SoundBgMusic", AudioSource::Repeat::kForever};
  AudioSource SoundGameStart{"SoundGameStart"};
  AudioSource WinnerScreen{"WinnerScreen"};
  AudioSource LoseScreen{"LoseScreen"};
  AudioSource PinMove{"PinMove"};
  AudioSource DiceRoll{"DiceRoll"};
  AudioSource StopPoint{"StopPoint"};
  AudioSource WinBox{"WinBox"};
  AudioSource BiteSound{"BiteSound"};
  AudioSource Got6OnDice{"Got6OnDice"};
  AudioSource Notice{"Notice"};

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  static inline Ref<GameSoundManger> _instance;
};

}  // namespace tavlora
