/*
 * Connects the withdrawal form and the invitation popup to the server. Each emits its request
 * through a Submitted signal, which is connected once the popup is made. The reply handlers update
 * what is stored and end with a message, which also hides the loader.
 */
#include "core/constants.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/profile/popup_profile.h"
#include "frontend/shared/menu_desk.h"
#include "platform/device/settings_store.h"

namespace tavlora {

void PopupProfile::BindWallet() {
  ButtonWithdraw.OnClick(*this, UnlessOffline([this] { withdrawal_->Open(); }));
  WhenMade(withdrawal_.object(), [this](const Object&) {
    withdrawal_->Submitted.Connect(*this, [this](const json::StringMap& request) {
      RPCController::Instance->GoldWithdrawRequest(request,
                                                   ReplyTo(&PopupProfile::Goldpurchasedetail));
    });
  });

  const Action invite = [this] {
    invitation_->Open();
    AssignReferalCode();
  };
  ButtonInvite.OnClick(*this, UnlessOffline(invite));
  WhenMade(invitation_.object(), [this](const Object&) {
    invitation_->Submitted.Connect(*this, [this](const json::StringMap& request) {
      RPCController::Instance->GetRedeemRefferCode(request, ReplyTo(&PopupProfile::GetRefferCode));
    });
  });
}

void PopupProfile::Goldpurchasedetail(
    const ModelJson::WithdrawalResponseModelData& withdrawalResponseModel) {
  // The stored and the shown gold both come from the reply, so they agree without a reload of the
  // whole profile.
  Preferences::SetCurrentGold(withdrawalResponseModel.gold);
  card_.ShowGold(withdrawalResponseModel.gold);
  withdrawal_->Close();
  MenuDesk::Instance->ShowMessagePopup(withdrawalResponseModel.msg);
}

void PopupProfile::GetRefferCode(const ModelJson::ReferalStatus& referalStatus) {
  // Only an accepted code sets the flag and refreshes the profile. The reset and the server's
  // message follow either way.
  if (referalStatus.Status) {
    SettingsStore::SetString(Constants::IS_REFERED, "true");
    // The reply does not say how much gold the code has brought.
    MenuDesk::Instance->RefreshProfile();
  }
  invitation_->ResetClaim();
  MenuDesk::Instance->ShowMessagePopup(referalStatus.Msg);
}

}  // namespace tavlora
