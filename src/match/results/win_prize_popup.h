#pragma once

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// Tells what an online table is played for, at the start and when the pot is tapped.
class WinPrizePopup : public Component {
 public:
  using Component::Component;

  void WinPopup();
  Routine HideInfoPanel();

 private:
  void Start() override;
  void Update() override;
  void Close();

  const ui::Button ButtonWinPrize = Find("ButtonWinPrize");
  const ui::Text ButtonWinPrizePopup = Find("ButtonWinPrizePopup");
  int ButtonCount = 0;
};

}  // namespace tavlora
