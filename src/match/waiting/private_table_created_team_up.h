#pragma once

#include "match/waiting/waiting_panel.h"
#include "platform/engine/scenes.h"

namespace tavlora {

// The waiting panel of a team table. It goes by itself once four players have come.
class PrivateTableCreated_TeamUp : public WaitingPanel {
 public:
  using WaitingPanel::WaitingPanel;

  void OnClickStartGame();
  static void OnClickBackGame();

 private:
  void Start() override;
  void Update() override;

  const ui::Button BackGame = Find("BackGame");
  // Beside the panel, which is gone a frame after this is shown.
  const Object responsebackpopup = Scenes::Find("responsebackpopup");
};

}  // namespace tavlora
