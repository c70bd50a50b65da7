#pragma once

#include "platform/engine/component.h"
#include "platform/engine/signal.h"
#include "platform/json/string_map.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The popup with the player's own referral code, and the one that takes a friend's. That one is
// made when it is first opened from this.
class Invitation : public Component {
 public:
  Invitation(Object invite_popup, Object claim_popup);

  void Open() const { object().Show(); }
  void ShowOwnCode() const;
  // Empties the field, and offers it for as long as no code has been redeemed.
  void ResetClaim() const;

  // With the request for a friend's code. The loader is up.
  Signal<const json::StringMap&> Submitted;

 private:
  void Submit();

  const ui::Text ReferalCodeText = Find("ReferalCodeText");
  const ui::Button ClaimButton = Find("ClaimButton");
  const ui::Button ButtonCloseInvite = Find("ButtonCloseInvite");
  const Object ClaimPopup;
  // Nothing until the claim popup is made.
  ui::InputField ReferCodeText;
};

}  // namespace tavlora
