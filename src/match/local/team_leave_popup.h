#pragma once

#include "match/game_controller.h"
#include "platform/engine/made.h"

namespace tavlora {

// Asks whether a player leaves a local team game, which cannot go on without all four.
class PopUpHandelerTeamUpLeavePlayer : public Component {
 public:
  using Component::Component;

  // A seat index.
  int LeftPlayerID = 0;

 private:
  void Awake() override;

  const ui::Button Button_Close = Find("Button_Close");
  const ui::Button Button_Yes = Find("Button_Yes");
};

// Makes the seat panels of a local team game its exit buttons.
class ExitPopupTeamUp : public Component {
 public:
  ExitPopupTeamUp(Object canvas, GameController& game);

  void ExitGame() const { popup.object().Show(); }

 private:
  // Made when first asked.
  const Made<PopUpHandelerTeamUpLeavePlayer> popup{Find("TeamUpLeavePlayerPopup")};
};

}  // namespace tavlora
