#include "frontend/tables/table_popup.h"

#include "frontend/menu/gold_checks.h"
#include "frontend/menu/menu.h"
#include "frontend/profile/popup_profile.h"

namespace tavlora {

TablePopup::TablePopup(Object popup) : Component(std::move(popup)) {
  ButtonClosePopup.OnClick(*this, [] { Menu::Instance->CloseLaunchPopups(); });
}

void TablePopup::Open() {
  object().Show();
  modes_.Select(Constants::GameMode_Classic);
  PopupProfile::Instance->GetBetData(bet_.BetDropDownList);
}

bool TablePopup::PlaceBet() const {
  if (!PassesBetTest(bet_.amount())) return false;
  Constants::UserBetAmount = bet_.amount();
  Menu::Instance->LoaderPanel.Show();
  return true;
}

std::string CodeIn(const ui::InputField& field) {
  std::string code = field.text();
  std::erase(code, ' ');
  return code;
}

}  // namespace tavlora
