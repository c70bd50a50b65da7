#include "frontend/profile/withdrawal_form.h"

#include "core/constants.h"
#include "core/forms/forms.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/menu/menu.h"
#include "platform/device/settings_store.h"

namespace tavlora {

WithdrawalForm::WithdrawalForm(Object panel, const ProfileCard& card)
    : card_(card), WithdrawPanel(std::move(panel)) {
  std::vector<std::string> options{"Choose one"};
  options.insert(options.end(), forms::kPaymentMethods.begin(), forms::kPaymentMethods.end());
  PaymentMethod.SetOptions(std::move(options));
  ButtonWithdrawSubmit.OnClick(*this, [this] { Submit(); });
  ButtonCloseWithdraw.OnClick(*this, [this] { WithdrawPanel.Hide(); });
}

void WithdrawalForm::Submit() {
  const Preferences::UserProfile profile = Preferences::GetProfileOrGuest();
  const std::string gold = WithDrawGoldAmount.text();
  const std::string email = WithDrawMessage.text();
  const std::string method = PaymentMethodText.Get();
  if (const auto complaint = forms::CheckWithdrawal(gold, profile.currentGold, email, method)) {
    return Menu::Instance->ShowMessagePopup(*complaint);
  }
  Menu::Instance->LoaderPanel.Show();
  RPCController::Instance->GoldWithdrawRequest(
      {{"userId", profile.userId}, {"gold", gold}, {"msg", email}, {"paymentMethod", method}},
      Guard([this](const auto& reply) { Goldpurchasedetail(reply); }));
}

void WithdrawalForm::Goldpurchasedetail(
    const ModelJson::WithdrawalResponseModelData& withdrawalResponseModel) const {
  SettingsStore::SetString(Constants::CURRENT_GOLD, withdrawalResponseModel.gold);
  card_.ShowGold(withdrawalResponseModel.gold);
  WithdrawPanel.Hide();
  Menu::Instance->ShowMessagePopup(withdrawalResponseModel.msg);
}

}  // namespace tavlora
