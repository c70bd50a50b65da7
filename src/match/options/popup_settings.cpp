/*
 * Wires the menu's buttons so that an action runs first and the menu hides after it, and leaves
 * the exit itself to the listeners of ExitChosen.
 */
#include "match/options/popup_settings.h"

#include "match/options/setting_popup_handeller.h"
#include "platform/engine/scenes.h"

namespace tavlora {

void PopupSettings::Awake() {
  CloseAfter(ButtonSettings,
             [] { SettingPopupHandeller::Open(SettingPopupHandeller::OnlineSettingPopup_Prefab); });
  CloseAfter(ButtonGameInfo, [] { Scenes::Find("PopupInfo").Show(); });
  CloseAfter(ButtonExit, [] { ExitChosen.Emit(); });
  ButtonClosePopup.OnClick(*this, [this] { CloseProfilePopup(); });
}

void PopupSettings::CloseAfter(const ui::Button& button, Action action) {
  // The handler owns the action, because the parameter is gone by the time of a tap.
  button.OnClick(*this, [this, action = std::move(action)] {
    action();
    CloseProfilePopup();
  });
}

}  // namespace tavlora
