#pragma once

#include "platform/ui/widgets.h"

namespace tavlora {

// The popup in which the player changes the password. What is typed is kept nowhere else.
class PasswordForm : public Scope {
 public:
  explicit PasswordForm(Object popup);

  void ChangePasswordPopupEnable() const { PopupChangePassword.Show(); }
  void ChangePasswordPopupDisable() const;
  void SendEventOfChangePass();

 private:
  const Object PopupChangePassword;
  const ui::InputField Current_Password = PopupChangePassword.Find("Current_Password");
  const ui::InputField New_Password = PopupChangePassword.Find("New_Password");
  const ui::InputField Confirm_Password = PopupChangePassword.Find("Confirm_Password");
  const ui::Button Btn_Submit = PopupChangePassword.Find("Btn_Submit");
  const ui::Button Btn_Close = PopupChangePassword.Find("Btn_Close");
};

}  // namespace tavlora
