#pragma once

#include "core/records/rpc_data.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The popup with the player's own referral code, and the one that takes a friend's.
class Invitation : public Scope {
 public:
  Invitation(Object invite_popup, Object claim_popup);

  void Open() const { InvitePopup.Show(); }
  void AssignReferalCode() const;

 private:
  void Submit();
  void GetRefferCode(const ModelJson::ReferalStatus& referalStatus) const;

  const Object InvitePopup;
  const ui::Text ReferalCodeText = InvitePopup.Find("ReferalCodeText");
  const ui::Button ClaimButton = InvitePopup.Find("ClaimButton");
  const ui::Button ButtonCloseInvite = InvitePopup.Find("ButtonCloseInvite");

  const Object ClaimPopup;
  const ui::InputField ReferCodeText = ClaimPopup.Find("ReferCodeText");
  const ui::Button ButtonClaimSubmit = ClaimPopup.Find("ButtonClaimSubmit");
  const ui::Button ButtonCloseClaim = ClaimPopup.Find("ButtonCloseClaim");
};

}  // namespace tavlora
