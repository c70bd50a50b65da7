#include "frontend/offline/menu_color_setup.h"

#include "rules/board.h"

namespace tavlora {

Utility::ColorList MenuColorSetup::GetPlayerColorList(int seat, Utility::ColorIndex color) {
  Utility::ColorList list;
  for (int step = 0; step < rules::kSeats; ++step) {
    list.emplace_back((seat + step) % rules::kSeats, (color + step) % rules::kSeats);
  }
  return list;
}

void MenuColorSetup::ButtonColorClick(Utility::ColorIndex color) const {
  Utility::SetPlayerSeletedColorList(GetPlayerColorList(SelectedPlayerIndex, color));
  ColorsChosen.Emit();
}

void MenuColorSetup::Awake() {
  ButtonRedColor.OnClick(*this, [this] { ButtonColorClick(Utility::Red); });
  ButtonYellowColor.OnClick(*this, [this] { ButtonColorClick(Utility::Yellow); });
  ButtonGreenColor.OnClick(*this, [this] { ButtonColorClick(Utility::Green); });
  ButtonBlueColor.OnClick(*this, [this] { ButtonColorClick(Utility::Blue); });
}

}  // namespace tavlora
