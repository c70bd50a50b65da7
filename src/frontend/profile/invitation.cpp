/*
 * Shows the player's own code and takes a friend's. Submit checks the entered code and passes the
 * request on through Submitted, so whoever listens there has to send it and take the loader down.
 */
#include "frontend/profile/invitation.h"

#include "core/constants.h"
#include "core/forms/forms.h"
#include "core/preferences.h"
#include "frontend/shared/menu_desk.h"
#include "platform/device/settings_store.h"

namespace tavlora {

Invitation::Invitation(Object invite_popup, Object claim_popup)
    : Component(std::move(invite_popup)), ClaimPopup(std::move(claim_popup)) {
  ResetClaim();
  ClaimButton.OnClick(*this, [this] { ClaimPopup.Show(); });
  ButtonCloseInvite.OnClick(*this, [this] { object().Hide(); });
  ClaimPopup.WhenMade(Guard([this](const Object& claim) {
    ReferCodeText = claim.Find("ReferCodeText");
    // claim is captured by value, since the handler outlives the reference.
    ui::Button(claim.Find("ButtonCloseClaim")).OnClick(*this, [claim] { claim.Hide(); });
    ui::Button(claim.Find("ButtonClaimSubmit")).OnClick(*this, [this] { Submit(); });
    ReferCodeText.OnSubmit(*this, [this] { Submit(); });
  }));
}

void Invitation::ResetClaim() const {
  ReferCodeText.SetText("");
  // Only the stored text "false" shows the button; any other value, or none, hides it.
  ClaimButton.SetActive(SettingsStore::GetString(Constants::IS_REFERED) == "false");
}

void Invitation::ShowOwnCode() const {
  const std::string code = SettingsStore::GetString(Constants::REFFERCODE);
  if (!code.empty()) ReferalCodeText.Set("My referral code: " + code);
}

void Invitation::Submit() {
  const std::string code = ReferCodeText.text();
  if (const auto complaint = forms::CheckReferralCode(code)) {
    // A bad code leaves the claim popup open with the text still in it.
    return MenuDesk::Instance->ShowMessagePopup(*complaint);
  }
  MenuDesk::Instance->LoaderPanel.Show();
  ClaimPopup.Hide();
  Submitted.Emit({{"userId", Preferences::GetUserId()}, {"RefferCode", code}});
}

}  // namespace tavlora
