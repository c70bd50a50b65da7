#include "frontend/friends/password_form.h"

#include "core/forms/forms.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/menu/menu.h"

namespace tavlora {

PasswordForm::PasswordForm(Object popup) : PopupChangePassword(std::move(popup)) {
  Btn_Submit.OnClick(*this, [this] { SendEventOfChangePass(); });
  Btn_Close.OnClick(*this, [this] { ChangePasswordPopupDisable(); });
}

void PasswordForm::ChangePasswordPopupDisable() const {
  for (const auto& field : {Current_Password, New_Password, Confirm_Password}) field.SetText("");
  PopupChangePassword.Hide();
}

void PasswordForm::SendEventOfChangePass() {
  const std::string current = Current_Password.text();
  const std::string chosen = New_Password.text();
  if (const auto complaint = forms::CheckPasswordChange(current, chosen, Confirm_Password.text())) {
    return Menu::Instance->ShowMessagePopup(*complaint);
  }
  Menu::Instance->LoaderPanel.Show();
  RPCController::Instance->ChangePassword(
      {{"CurrentPassword", current}, {"NewPassword", chosen}, {"UserId", Preferences::GetUserId()}},
      Guard([this] {
        ChangePasswordPopupDisable();
        Menu::Instance->ShowMessagePopup("success");
      }));
}

}  // namespace tavlora
