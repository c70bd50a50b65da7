/*
 * Keeps a bet amount in step with its label. The buttons and the dropdown end in Choose, which
 * also writes the shared Constants::UserBetAmount, while Reset changes just this popup's amount
 * and label.
 */
#include "frontend/tables/bet_stepper.h"

#include <utility>

#include "frontend/shared/gold_checks.h"
#include "platform/json/decimal.h"

namespace tavlora {

BetStepper::BetStepper(const Object& popup)
    : BetDropDownList(popup.Find("BetDropDownList")), TextGoldAmount(popup.Find("TextGoldAmount")) {
  ui::Button(popup.Find("AddGoldAmount")).OnClick(*this, [this] { Raise(); });
  ui::Button(popup.Find("MinusGoldAmount")).OnClick(*this, [this] { Lower(); });
  BetDropDownList.OnChosen(*this, [this] { TakeChosenOption(); });
  Reset();
}

void BetStepper::Raise() {
  // Adding in 64 bits cannot overflow here, so a sum too big for int is refused before the cast.
  const std::int64_t raised = std::int64_t{amount_} + Constants::IncrementBetAmount;
  if (std::in_range<int>(raised) && HasGold(raised)) Choose(static_cast<int>(raised));
}

void BetStepper::Lower() {
  const int lowered = amount_ - Constants::IncrementBetAmount;
  // A step below the minimum is dropped, not cut to the minimum.
  if (lowered >= Constants::MinimumBetAmount) Choose(lowered);
}

void BetStepper::TakeChosenOption() {
  const auto options = BetDropDownList.Options();
  const int index = BetDropDownList.Index();
  // A new list may have arrived since the tap. The index is the widget's, so check both ends.
  if (index < 0 || index >= std::ssize(options)) return;
  // An option that is no number keeps the current bet.
  Choose(ParseDecimal(options[index]).value_or(amount_));
}

void BetStepper::Choose(int amount) {
  Show(amount);
  Constants::UserBetAmount = amount;
}

void BetStepper::Show(int amount) {
  amount_ = amount;
  TextGoldAmount.Set(std::to_string(amount));
}

}  // namespace tavlora
