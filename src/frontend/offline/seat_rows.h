#pragma once

#include "core/utility.h"
#include "platform/ui/widgets.h"
#include "rules/board.h"

namespace tavlora {

// The four rows of the offline set-up, each with a pin and a name.
class SeatRows : public Scope {
 public:
  explicit SeatRows(const Object& popup);

  // Offers the first rows, in their default colours, and dims the rest.
  void Offer(int players);
  // Each opens or closes the colour panel of its row.
  void ButtonPinPlayer1Click() const { TogglePanel(0); }
  void ButtonPinPlayer2Click() const { TogglePanel(1); }
  void ButtonPinPlayer3Click() const { TogglePanel(2); }
  void ButtonPinPlayer4Click() const { TogglePanel(3); }
  void PlayerSpriteChange(int PlayerIndex, int ColorIndex);
  // Shows the colours of Utility's list.
  void PlayerColorSetup();

  // Of all four rows, offered or not.
  Utility::ColorList ShownColors() const;
  Utility::NameList _GetPlayerNameList() const;

 private:
  template <class T>
  using PerSeat = std::array<T, rules::kSeats>;

  void TogglePanel(int seat) const;

  const PerSeat<ui::InputField> InputFieldPlayerNames;
  const PerSeat<ui::Text> PlaceHolderPlayerNames;
  const PerSeat<ui::Text> TextPlayerNames;
  const PerSeat<ui::Button> ButtonPinPlayers;
  const PerSeat<Object> PanelColorsToSelect;
  PerSeat<int> colors_{};
};

}  // namespace tavlora
