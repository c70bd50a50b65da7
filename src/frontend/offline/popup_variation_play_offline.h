#pragma once

#include "frontend/launch/mode_buttons.h"
#include "frontend/offline/seat_rows.h"
#include "platform/engine/component.h"

namespace tavlora {

// Sets up a game on one phone. The game starts with exactly what the popup shows.
class PopupVariationPlayOffline : public Component {
 public:
  using Component::Component;

  void Player2UntickCall() { SelectPlayers(2); }
  void Player3UntickCall() { SelectPlayers(3); }
  void Player4UntickCall() { SelectPlayers(4); }
  // Named after the button that is pressed: the one of the "off" state switches team play on.
  void TeamUpModeDisableClick();
  void TeamUpModeEnableClick() { SetTeamPlay(false); }

 private:
  static constexpr int kFewestPlayers = 2;
  static constexpr std::size_t kCounts = 3;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void SelectPlayers(int players);
  void SetTeamPlay(bool on);
  void WriteSeatSettings() const;
  void Play() const;

  int players_ = kFewestPlayers;
  bool teams_ = false;
  ModeButtons modes_{object(), {"ButtonClassicMode", "ButtonQuickMode", "ButtonMasterMode"}};
  SeatRows rows_{object()};

  const Object PopupPlayOffline = object();
  const ui::Button ButtonClosePopup = Find("ButtonClosePopup");
  const ui::Button ButtonPlay = Find("ButtonPlay");
  const std::array<ui::Button, kCounts> ButtonPlayerUntick =
      FindEach<ui::Button, kCounts>("ButtonPlayerUntick");
  const std::array<ui::Button, kCounts> ButtonPlayertick =
      FindEach<ui::Button, kCounts>("ButtonPlayertick");
  const ui::Button ButtonTeamUpModeDisable = Find("ButtonTeamUpModeDisable");
  const ui::Button ButtonTeamUpModeEnable = Find("ButtonTeamUpModeEnable");
};

}  // namespace tavlora
