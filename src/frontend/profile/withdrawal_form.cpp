/*
 * Gathers a withdrawal request, checks it against the stored gold and hands it on through
 * Submitted. The form does not talk to the server itself; whoever is connected to the signal sends
 * the request.
 */
#include "frontend/profile/withdrawal_form.h"

#include "core/forms/forms.h"
#include "core/preferences.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {

WithdrawalForm::WithdrawalForm(Object panel) : Component(std::move(panel)) {
  // The prompt takes the first place, so the first payment method is option 1, counted from 0.
  std::vector<std::string> options{"Choose one"};
  options.insert(options.end(), forms::kPaymentMethods.begin(), forms::kPaymentMethods.end());
  PaymentMethod.SetOptions(std::move(options));
  ButtonWithdrawSubmit.OnClick(*this, [this] { Submit(); });
  ButtonCloseWithdraw.OnClick(*this, [this] { Close(); });
}

void WithdrawalForm::Submit() {
  const Preferences::UserProfile profile = Preferences::GetProfileOrGuest();
  const std::string gold = WithDrawGoldAmount.text();
  const std::string email = WithDrawMessage.text();
  const std::string method = PaymentMethodText.Get();
  if (const auto complaint = forms::CheckWithdrawal(gold, profile.currentGold, email, method)) {
    return MenuDesk::Instance->ShowMessagePopup(*complaint);
  }
  // Goes up only after the checks, so a complaint leaves the form usable, and before the signal,
  // so that a receiver can already take it down.
  MenuDesk::Instance->LoaderPanel.Show();
  Submitted.Emit(
      {{"userId", profile.userId}, {"gold", gold}, {"msg", email}, {"paymentMethod", method}});
}

}  // namespace tavlora
