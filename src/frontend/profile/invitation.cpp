#include "frontend/profile/invitation.h"

#include "core/constants.h"
#include "core/forms/forms.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/menu/menu.h"
#include "platform/device/settings_store.h"

namespace tavlora {

Invitation::Invitation(Object invite_popup, Object claim_popup)
    : InvitePopup(std::move(invite_popup)), ClaimPopup(std::move(claim_popup)) {
  ClaimButton.SetActive(SettingsStore::GetString(Constants::IS_REFERED) == "false");
  ClaimButton.OnClick(*this, [this] { ClaimPopup.Show(); });
  ButtonCloseInvite.OnClick(*this, [this] { InvitePopup.Hide(); });
  ButtonCloseClaim.OnClick(*this, [this] { ClaimPopup.Hide(); });
  ButtonClaimSubmit.OnClick(*this, [this] { Submit(); });
  ReferCodeText.OnSubmit(*this, [this] { Submit(); });
}

void Invitation::AssignReferalCode() const {
  const std::string code = SettingsStore::GetString(Constants::REFFERCODE);
  if (!code.empty()) ReferalCodeText.Set("My referral code: " + code);
}

void Invitation::Submit() {
  const std::string code = ReferCodeText.text();
  if (const auto complaint = forms::CheckReferralCode(code)) {
    return Menu::Instance->ShowMessagePopup(*complaint);
  }
  Menu::Instance->LoaderPanel.Show();
  ClaimPopup.Hide();
  RPCController::Instance->GetRedeemRefferCode(
      {{"userId", Preferences::GetUserId()}, {"RefferCode", code}},
      Guard([this](const auto& status) { GetRefferCode(status); }));
}

void Invitation::GetRefferCode(const ModelJson::ReferalStatus& referalStatus) const {
  ReferCodeText.SetText("");
  if (referalStatus.Status) {
    SettingsStore::SetString(Constants::IS_REFERED, "true");
    ClaimButton.Hide();
  }
  Menu::Instance->ShowMessagePopup(referalStatus.Msg);
}

}  // namespace tavlora
