#pragma once

#include "platform/engine/signal.h"
#include "platform/json/string_map.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The popup with the player's own referral code, and the one that takes a friend's.
class Invitation : public Scope {
 public:
  Invitation(Object invite_popup, Object claim_popup);

  void Open() const { InvitePopup.Show(); }
  void ShowOwnCode() const;
  // Empties the field, and offers it for as long as no code has been redeemed.
  void ResetClaim() const;

  // With the request for a friend's code. The loader is up.
  Signal<const json::StringMap&> Submitted;

 private:
  void Submit();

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
