/*
 * Binds the four buttons of the menu's options panel. Each handler hides the panel, and the three
 * that lead elsewhere do their own work first.
 */
#include "frontend/options/menu_popup_handeller.h"

#include "frontend/shared/menu_desk.h"
#include "match/exit/exit_game_handeller.h"
#include "match/options/setting_popup_handeller.h"
#include "platform/device/settings_store.h"

namespace tavlora {

void Menu_PopupHandeller::Awake() {
  ButtonClose.OnClick(*this, [this] { HideInfoPanel(); });
  ButtonSetting.OnClick(*this, [this] { OpenSettings(); });
  ButtonRules.OnClick(*this, [this] { OpenRules(); });
  ButtonExit.OnClick(*this, [this] { AskToExit(); });
}

void Menu_PopupHandeller::OpenSettings() const {
  // Whatever differs from the guest value gets the online settings; there is no third case.
  const bool guest = SettingsStore::GetString(Constants::KEY_LOGIN_TYPE) == Constants::GuestLogin;
  SettingPopupHandeller::Open(guest ? SettingPopupHandeller::OfflineSettingPopup_Prefab
                                    : SettingPopupHandeller::OnlineSettingPopup_Prefab);
  HideInfoPanel();
}

void Menu_PopupHandeller::OpenRules() const {
  MenuDesk::RulesPopupOpen();
  ExitGameHandeller::RulesPopupOpen(ExitGameHandeller::GameModePanelToOpen);
  HideInfoPanel();
}

void Menu_PopupHandeller::AskToExit() const {
  // This sets a flag shared by the whole program and leaves the asking to others.
  ExitGameHandeller::ExitPopupEnabled = true;
  HideInfoPanel();
}

}  // namespace tavlora
