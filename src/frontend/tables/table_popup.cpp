/*
 * Holds the steps that the table popups share: opening, closing, placing the bet and reading a
 * typed code.
 */
#include "frontend/tables/table_popup.h"

#include "frontend/shared/gold_checks.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {

TablePopup::TablePopup(Object popup) : Component(std::move(popup)) {
  ButtonClosePopup.OnClick(*this, [] { MenuDesk::Instance->CloseLaunchPopups(); });
}

void TablePopup::Open() {
  object().Show();
  modes_.Select(Constants::GameMode_Classic);
}

bool TablePopup::PlaceBet() const {
  // Tested first, so a refused bet neither changes the shared amount nor puts up the loader.
  if (!PassesBetTest(bet_.amount())) return false;
  Constants::UserBetAmount = bet_.amount();
  MenuDesk::Instance->LoaderPanel.Show();
  return true;
}

std::string CodeIn(const ui::InputField& field) {
  std::string code = field.text();
  std::erase(code, ' ');
  return code;
}

}  // namespace tavlora
