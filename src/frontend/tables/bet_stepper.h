#pragma once

#include "core/constants.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The one bet of a table popup. Plus, minus and the dropdown all set it.
class BetStepper : public Scope {
 public:
  explicit BetStepper(const Object& popup);

  int amount() const { return amount_; }
  void Reset() { Show(Constants::MinimumBetAmount); }

  const ui::Dropdown BetDropDownList;

 private:
  void Raise();
  void Lower();
  void TakeChosenOption();
  void Choose(int amount);
  void Show(int amount);

  int amount_ = Constants::MinimumBetAmount;
  const ui::Text TextGoldAmount;
};

}  // namespace tavlora
