#pragma once

#include <string>

#include "frontend/launch/mode_buttons.h"
#include "frontend/tables/bet_stepper.h"
#include "platform/engine/component.h"

namespace tavlora {

// What the popups of the four kinds of online table share: the rules, the bet and the way out.
class TablePopup : public Component {
 public:
  explicit TablePopup(Object popup);

  // With "Classic" selected.
  void Open();
  std::string BetText() const { return std::to_string(bet_.amount()); }
  const ui::Dropdown& BetList() const { return bet_.BetDropDownList; }

 protected:
  // Makes the shown bet the game's and puts up the loader. False, with a message, when the player
  // cannot pay it.
  bool PlaceBet() const;

  ModeButtons modes_{object(), {"ClassicMode", "ClassicQuick", "ClassicMaster"}};
  BetStepper bet_{object()};

 private:
  const ui::Button ButtonClosePopup = Find("ButtonClosePopup");
};

// A table code as it was typed or pasted, without blanks.
std::string CodeIn(const ui::InputField& field);

}  // namespace tavlora
