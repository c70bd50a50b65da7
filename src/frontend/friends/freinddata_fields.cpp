/*
 * Fills one row of a friend list and handles its two buttons. A challenge is left in static fields
 * before the private table popup opens, while the profile button asks the server for details and
 * shows them on the menu's shared profile card. That card gets a callback to this row, so that
 * removing the buddy there also takes the row away.
 */
#include "frontend/friends/freinddata_fields.h"

#include "core/picture_loader.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/friends/player_profile_setup_game_play.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {

FreinddataFields::FreinddataFields(Object object, const Friend& shown)
    : Component(std::move(object)) {
  // The flag is shared by all rows, so building any row drops a challenge that was still pending.
  FbFreindChallengeActive = false;
  Text_UserName.Set(shown.name);
  User_ID.Set(shown.id);
  FACEBOOK_ID.Set(shown.social_id);
  LoadImage(shown.picture, Sprite_UserPhoto);
  Btn_Challenge.OnClick(*this, [this] { Challenge(); });
  Btn_PlayerProfile.OnClick(*this, [this] {
    RPCController::Instance->GetBuddyPlayerDetails(
        Request(), Guard([this](const auto& details) { Getbuddyplayers(details); }));
  });
}

// Both the details request and the removal send this pair of ids; the friend's is read back from
// the row's own text.
json::StringMap FreinddataFields::Request() const {
  return {{"TableName", ""}, {"UserID", Preferences::GetUserId()}, {"BuddyID", User_ID.Get()}};
}

void FreinddataFields::Challenge() const {
  FbFreindChallengeActive = true;
  IdOfFreindToWhomChallenged = User_ID.Get();
  MenuDesk::Instance->OnPrivateTableBtnClicked();
}

void FreinddataFields::Getbuddyplayers(
    const ModelJson::PlayerDetailsGamePlay& playerGamePlayerResult) {
  ShowPlayerProfilePopup_GamePlay(playerGamePlayerResult, Sprite_UserPhoto);
}

void FreinddataFields::ShowPlayerProfilePopup_GamePlay(
    const ModelJson::PlayerDetailsGamePlay& details, const ui::Image& PlayerProfilePic) {
  const Object& card = MenuDesk::Instance->MyPlayerProfile;
  card.Show();
  // The guard ties the removal to this row, because the card is shared and stays when the row is
  // destroyed.
  card.GetComponent<PlayerProfileSetup_GamePlay>()->ShowFriend(details, PlayerProfilePic.picture(),
                                                               Guard([this] { Remove(); }));
}

void FreinddataFields::LoadImage(const std::string& Url, const ui::Image& TargetImage) {
  Run(LoadPicture(Url, TargetImage));
}

void FreinddataFields::Remove() {
  RPCController::Instance->RemoveBuddy(Request(), Guard([this](const auto&) { Removebuddy(); }));
}

// Runs only once the server has answered, so a removal without an answer leaves the row in place.
void FreinddataFields::Removebuddy() {
  After(1, [this] { object().Destroy(); });
}

}  // namespace tavlora
