/*
 * Shows the pot when an online game starts or a tap finds it hidden, and uses ButtonCount as its
 * flag, 1 while shown and 0 while hidden.
 */
#include "match/results/win_prize_popup.h"

#include "core/constants.h"

namespace tavlora {

void WinPrizePopup::Start() {
  // In other modes the button gets no handler and the amount is not shown.
  if (Constants::GamePlay != Constants::GamePlay_MultiPlayer) return;
  ButtonWinPrize.OnClick(*this, [this] { WinPopup(); });
  ButtonWinPrize.Show();
  WinPopup();
}

// The pot follows the players who sit down.
void WinPrizePopup::Update() {
  if (ButtonCount == 1) ButtonWinPrizePopup.Set(std::to_string(Constants::UserWinningAmount));
}

void WinPrizePopup::WinPopup() {
  if (ButtonCount == 1) return Close();
  ButtonWinPrizePopup.Show();
  ButtonCount = 1;
  Run(HideInfoPanel());
}

Routine WinPrizePopup::HideInfoPanel() {
  co_await Seconds(2);
  Close();
}

void WinPrizePopup::Close() {
  ButtonWinPrizePopup.Hide();
  ButtonCount = 0;
}

}  // namespace tavlora
