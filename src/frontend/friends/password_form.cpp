/*
 * Checks a password change on the phone, sends it to the server and reports the result through the
 * menu's message popup. The popup's fields are emptied whenever it closes, by the player or after
 * a success.
 */
#include "frontend/friends/password_form.h"

#include "core/forms/forms.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {

void PasswordForm::Close() const {
  for (const auto& field : {Current_Password, New_Password, Confirm_Password}) field.SetText("");
  PopupChangePassword.Hide();
}

void PasswordForm::Submit() {
  const std::string current = Current_Password.text();
  const std::string chosen = New_Password.text();
  // A complaint ends the attempt before the loader shows or anything is sent, and leaves the
  // fields filled for another try.
  if (const auto complaint = forms::CheckPasswordChange(current, chosen, Confirm_Password.text())) {
    return MenuDesk::Instance->ShowMessagePopup(*complaint);
  }
  MenuDesk::Instance->LoaderPanel.Show();
  RPCController::Instance->ChangePassword(
      {{"CurrentPassword", current}, {"NewPassword", chosen}, {"UserId", Preferences::GetUserId()}},
      Guard([this] {
        Close();
        MenuDesk::Instance->ShowMessagePopup("success");
      }));
}

}  // namespace tavlora
