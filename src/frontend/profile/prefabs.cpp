/*
 * Hands a tap on a row to the matching editor of the PopupProfile instance.
 */
#include "frontend/profile/prefabs.h"

#include "frontend/profile/popup_profile.h"

namespace tavlora {

void Prefabs::OnSelectProfiolePic(const ui::Button& btn) {
  PopupProfile::Instance->name_editor_->Select(btn);
}

void Prefabs::OnSelectCountry(const ui::Button& btn) {
  // A country is picked by the text on its row, a picture by the button itself.
  PopupProfile::Instance->country_editor_->Select(ui::Text(btn).Get());
}

}  // namespace tavlora
