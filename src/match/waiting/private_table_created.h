#pragma once

#include "match/waiting/waiting_panel.h"
#include "platform/engine/signal.h"

namespace tavlora {

// The waiting panel of a private table or a league's.
class PrivateTableCreated : public WaitingPanel {
 public:
  using WaitingPanel::WaitingPanel;

  // Whenever the table's players have changed.
  void CheckPlayerForPrivateTable();
  void StartGamePrivateTable_Events() { StartAsked.Emit(); }
  void OnClickStartGame();
  void OnClickBackGame() const;

  // For whoever runs the match, who also decides whether it can start.
  Signal<> StartAsked;

 private:
  void Start() override;
  void BindLeaving();
  Routine WaitForLeague();

  const ui::Button StartGame = Find("StartGame");
  const Object Sharecode = Find("Sharecode");
  const Object TextWait = Find("TextWait");
  const ui::Button BackButton = Find("BackButton");
  const Object Popup_Msg = Find("Popup_Msg");
  const ui::Button Yes = Popup_Msg.Find("Yes");
  const ui::Button No = Popup_Msg.Find("No");
};

}  // namespace tavlora
