/*
 * Runs the menu's profile card, which serves both the player's own statistics and those of a
 * friend. The own card is built from the stored profile and has no buddy icon; a friend's card
 * takes details fetched by the caller, and its icon runs the removal that the caller passed. The
 * account buttons lead to the password form or to a logout, which ends differently for guests and
 * for social logins.
 */
#include "frontend/friends/player_profile_setup_game_play.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/shared/menu_desk.h"
#include "frontend/shared/totals.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"

namespace tavlora {
namespace {

// Any login type other than the social one counts as a guest.
bool IsGuest() { return Constants::User_Type != Constants::FbLogin; }

// Puts the own profile into the record that the server sends for friends, so one card can show
// both. Designated initialisers have to follow the order in which the record declares its fields.
ModelJson::PlayerDetailsGamePlay OwnDetails(const Preferences::UserProfile& profile) {
  const Totals totals = TotalsOf(profile);
  return {.player2Win = totals.Player2Win,
          .winRate = totals.WinRate,
          .countryName = profile.countryName,
          .countryFlag = profile.countryFlag,
          .userName = profile.userName,
          .level = totals.Level,
          .totalEarning = totals.TotalEarning,
          .gold = totals.TotalGold,
          .playerId = profile.playerId,
          .league = totals.League,
          .gamesWon = totals.GamesWon,
          .player4Win = totals.Player4Win};
}

}  // namespace

void PlayerProfileSetup_GamePlay::Awake() {
  Close_Btn.OnClick(*this, [this] { object().Hide(); });
  Btn_ChangePass.OnClick(*this, [this] { ChangePasswordPopupEnable(); });
  Btn_Submit.OnClick(*this, [this] { SendEventOfChangePass(); });
  Btn_Close.OnClick(*this, [this] { ChangePasswordPopupDisable(); });
  Btn_Logout.OnClick(*this, [this] { Logout(); });
  Btn_Fb_Logout.OnClick(*this, [this] { ExitYesButton(); });
  Btn_Exit.OnClick(*this, Engine::Quit);
  Button_Yes.OnClick(*this, [this] { ExitYesButton(); });
  Button_Close.OnClick(*this, [this] { ExitNoButton(); });
}

void PlayerProfileSetup_GamePlay::OnEnable() {
  // Exactly one of the two buttons shows: a guest can quit the app, a social login can log out.
  // The choice is made anew at each enabling, as the login type may have changed.
  Btn_Fb_Logout.SetActive(!IsGuest());
  Btn_Exit.SetActive(IsGuest());
}

void PlayerProfileSetup_GamePlay::ShowOwnCard(const Picture& picture) {
  const Preferences::UserProfile profile = Preferences::GetProfileOrGuest();
  // Only the own card passes the private table wins; a friend's card falls back to the default
  // text.
  card_.Show(OwnDetails(profile), picture, profile.PrivateTableWin);
  BuddyIcon.Hide();
  object().Show();
}

void PlayerProfileSetup_GamePlay::ShowFriend(const ModelJson::PlayerDetailsGamePlay& details,
                                             const Picture& picture, Action removal) {
  card_.Show(details, picture);
  // The card is reused, so without this a tap after viewing friend A and then friend B would
  // remove both.
  BuddyIcon.RemoveListeners();
  BuddyIcon.OnClick(*this, [this, removal = std::move(removal)] {
    // Stops a second tap from sending the removal again; the next ShowFriend enables the icon.
    BuddyIcon.SetInteractable(false);
    removal();
  });
  BuddyIcon.SetInteractable(true);
  BuddyIcon.Show();
}

void PlayerProfileSetup_GamePlay::ExitGame() const {
  LogoutPopup.Show();
  MenuDesk::Instance->LoaderPanel.Hide();
}

void PlayerProfileSetup_GamePlay::ExitYesButton() {
  // The request goes out before the app quits or the login scene loads.
  RPCController::Instance->LogoutUser({{"UserId", Preferences::GetUserId()}});
  IsGuest() ? Engine::Quit() : Scenes::Load(Constants::Scene_LoginScene);
}

}  // namespace tavlora
