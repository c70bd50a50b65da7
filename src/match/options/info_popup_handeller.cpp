/*
 * Writes the mode and the team setting into the panel from Start alone, while the button reads the
 * mode afresh at each tap.
 */
#include "match/options/info_popup_handeller.h"

#include "core/constants.h"
#include "match/options/popup_rules.h"

namespace tavlora {

void Info_PopupHandeller::Awake() { Button_Rules.OnClick(*this, RulesPopupOpen); }

void Info_PopupHandeller::Start() {
  VariationType.Set(Constants::GameMode);
  TeamUpType.Set(Constants::IsTeamUpEnabled ? "Yes" : "No");
}

void Info_PopupHandeller::RulesPopupOpen() { PopupRules::OpenForCurrentMode(); }

}  // namespace tavlora
