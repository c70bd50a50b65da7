/*
 * Gives the menu's popups one loader, one message popup and one go-online offer to share, along
 * with helpers that set the game mode and the rules page. A message hides the loader first, so a
 * step that ends in one, a failed network check included, need not hide it itself.
 */
#include "frontend/shared/menu_desk.h"

#include "core/constants.h"
#include "match/exit/exit_game_handeller.h"
#include "match/options/popup_rules.h"
#include "platform/engine/scenes.h"

namespace tavlora {

MenuDesk::MenuDesk(const Object& canvas, const Scope& owner)
    : LoaderPanel(canvas.Find("LoaderPanel")),
      MyPlayerProfile(canvas.Find("MyPlayerProfile")),
      GoOnlinePopup(canvas.Find("GoOnlinePopup")),
      ResponsePopup(canvas.Find("ResponsePopup")),
      Response(ResponsePopup, "TextMessage"),
      owner_(owner) {}

void MenuDesk::ShowMessagePopup(const std::string& message) const {
  LoaderPanel.Hide();
  Response->Show(message);
}

bool MenuDesk::OfferToGoOnline() const {
  if (Constants::Offline) GoOnlinePopup.Show();
  return Constants::Offline;
}

void MenuDesk::WhenOnline(Scope& owner, Action proceed, const std::string& no_network) {
  const auto report = [this](const std::string& problem) { ShowMessagePopup(problem); };
  // The report uses this desk, so it is guarded by the desk's own scope and not by the caller's,
  // which may have another lifetime.
  tavlora::WhenOnline(owner, std::move(proceed), owner_.Guard(report), no_network);
}

void MenuDesk::LoadMenuScene() { Scenes::Load(Constants::Scene_MenuScene); }

void MenuDesk::GameMode(const std::string& Mode) { Constants::GameMode = Mode; }

void MenuDesk::RulesPopupOpen() {
  const std::optional<int> page = PopupRules::PageOf(Constants::GameMode);
  // A mode without a rules page leaves the earlier choice of panel as it was.
  if (page) ExitGameHandeller::GameModePanelToOpen = *page;
}

}  // namespace tavlora
