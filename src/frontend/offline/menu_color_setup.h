#pragma once

#include "core/utility.h"
#include "platform/engine/component.h"
#include "platform/engine/signal.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// One seat's colour panel. The colour chosen there decides those of the other seats too.
class MenuColorSetup : public Component {
 public:
  MenuColorSetup(Object panel, int seat) : Component(std::move(panel)), SelectedPlayerIndex(seat) {}

  // That seat with that colour, then each next seat with the next colour.
  static Utility::ColorList GetPlayerColorList(int seat, Utility::ColorIndex color);
  void ButtonColorClick(Utility::ColorIndex color) const;

  // Utility holds a new colour list.
  Signal<> ColorsChosen;

 private:
  void Awake() override;

  const int SelectedPlayerIndex;
  const ui::Button ButtonRedColor = Find("ButtonRedColor");
  const ui::Button ButtonYellowColor = Find("ButtonYellowColor");
  const ui::Button ButtonGreenColor = Find("ButtonGreenColor");
  const ui::Button ButtonBlueColor = Find("ButtonBlueColor");
};

}  // namespace tavlora
