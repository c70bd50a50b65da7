#pragma once

#include "match/waiting/waiting_panel.h"
#include "platform/engine/scenes.h"
#include "platform/engine/signal.h"

namespace tavlora {

// The waiting panel of a private table or a league's.
class PrivateTableCreated : public WaitingPanel {
 public:
  PrivateTableCreated(Object panel, Signal<>& start_asked)
      : WaitingPanel(std::move(panel)), StartAsked(start_asked) {}

  // Whenever the table's players have changed.
  void CheckPlayerForPrivateTable();
  void StartGamePrivateTable_Events() { StartAsked.Emit(); }
  void OnClickStartGame();
  void OnClickBackGame() const;
  // Answers an open "Leave the table?" with Stay. False when none is open.
  bool CloseLeaveQuestion() const;

  // For whoever runs the match, who also decides whether it can start.
  Signal<>& StartAsked;

 private:
  void Start() override;
  void OnDisable() override { Popup_Msg.Hide(); }
  Routine WaitForLeague();

  const ui::Button StartGame = Find("StartGame");
  const Object Sharecode = Find("Sharecode");
  const Object TextWait = Find("TextWait");
  const ui::Button BackButton = Find("BackButton");
  // Outside the panel, above the game menu's button.
  const Object Popup_Msg = Scenes::Find("Popup_Msg");
  const ui::Button Yes = Popup_Msg.Find("Yes");
  const ui::Button No = Popup_Msg.Find("No");
};

}  // namespace tavlora
