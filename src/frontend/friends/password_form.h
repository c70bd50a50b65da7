#pragma once

#include "platform/ui/widgets.h"

namespace tavlora {

// The popup in which the player changes the password. What is typed is kept nowhere else.
class PasswordForm : public Scope {
 public:
  explicit PasswordForm(Object popup) : PopupChangePassword(std::move(popup)) {}

  void Open() const { PopupChangePassword.Show(); }
  void Close() const;
  void Submit();

 private:
  const Object PopupChangePassword;
  const ui::InputField Current_Password = PopupChangePassword.Find("Current_Password");
  const ui::InputField New_Password = PopupChangePassword.Find("New_Password");
  const ui::InputField Confirm_Password = PopupChangePassword.Find("Confirm_Password");
};

}  // namespace tavlora
