#pragma once

#include "frontend/friends/password_form.h"
#include "frontend/friends/statistics_card.h"
#include "platform/engine/component.h"

namespace tavlora {

// The menu's view of one player, with the account actions of the player at this phone.
class PlayerProfileSetup_GamePlay : public Component {
 public:
  using Component::Component;

  void ShowOwnCard(const Picture& picture);
  // The buddy icon runs the removal, in place of any earlier one.
  void ShowFriend(const ModelJson::PlayerDetailsGamePlay& details, const Picture& picture,
                  Action removal);

  void Logout() const { ExitGame(); }
  void ExitGame() const;
  void ExitYesButton();
  void ExitNoButton() const { LogoutPopup.Hide(); }
  void ChangePasswordPopupEnable() const { password_form_.Open(); }
  void ChangePasswordPopupDisable() const { password_form_.Close(); }
  void SendEventOfChangePass() { password_form_.Submit(); }

 private:
  void Awake() override;
  void OnEnable() override;

  const ui::Button Close_Btn = Find("Close_Btn");
  const ui::Button BuddyIcon = Find("BuddyIcon");
  const ui::Button Btn_ChangePass = Find("Btn_ChangePass");
  const ui::Button Btn_Logout = Find("Btn_Logout");
  const ui::Button Btn_Fb_Logout = Find("Btn_Fb_Logout");
  const ui::Button Btn_Exit = Find("Btn_Exit");
  const Object LogoutPopup = Find("LogoutPopup");
  const ui::Button Button_Yes = Find("Button_Yes");
  const ui::Button Button_Close = Find("Button_Close");
  const ui::Button Btn_Submit = Find("Btn_Submit");
  const ui::Button Btn_Close = Find("Btn_Close");

  StatisticsCard card_{object()};
  PasswordForm password_form_{Find("PopupChangePassword")};
};

}  // namespace tavlora
