#pragma once

#include "match/options/passing_panel.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The game scene's information panel: what is being played, and the way to its rules.
class Info_PopupHandeller : public PassingPanel {
 public:
  using PassingPanel::PassingPanel;

  static void RulesPopupOpen();

 private:
  void Awake() override;
  void Start() override;

  const ui::Button Button_Rules = Find("Button_Rules");
  const ui::Text VariationType = Find("VariationType");
  const ui::Text TeamUpType = Find("TeamUpType");
};

}  // namespace tavlora
