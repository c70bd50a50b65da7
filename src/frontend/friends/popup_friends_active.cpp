/*
 * Runs the friends popup and its two tabs. Opening it fetches the social friends first, and the
 * popup appears only when their list has arrived; the buddies are fetched each time their tab is
 * chosen. Both answers end in Fill, which rebuilds the rows of one list. The notices for empty
 * lists are worked out in Update from the rows that are really there, so they need no message from
 * a row that goes.
 */
#include "frontend/friends/popup_friends_active.h"

#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/friends/freinddata_fields.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {
namespace {

constexpr char FreindData_Prefab[] = "friends/FreindData_Prefab";

// Serves both record types, since they name their fields alike. The old rows go first, so a
// repeated answer replaces the list and does not lengthen it.
void Fill(const Object& container, const auto& entries) {
  container.DestroyChildren();
  for (const auto& entry : entries) {
    const FreinddataFields::Friend shown{entry.userId, entry.facebookId, entry.name, entry.pic};
    container.Instantiate(FreindData_Prefab).Add<FreinddataFields>(shown);
  }
}

}  // namespace

PopupFriendsActive::PopupFriendsActive(Object object) : Component(std::move(object)) {
  ButtonClosePopup.OnClick(*this, [this] { CloseProfilePopup(); });
  tabs_.FbFreind.OnClick(*this, [this] { ShowFriends(); });
  tabs_.Buddy.OnClick(*this, [this] { ShowBuddies(); });
}

void PopupFriendsActive::OpenProfilePopup() {
  // A true result means the player has been offered to go online, so nothing is requested.
  if (MenuDesk::Instance->OfferToGoOnline()) return;
  // Stays up until FacebookFriendList hides it, once the popup is filled and shown.
  MenuDesk::Instance->LoaderPanel.Show();
  GetFbFreindList();
}

// A row may remove itself, and so be the last to go.
void PopupFriendsActive::Update() {
  if (!ImageFriendsActivePopup.IsActive()) return;
  FriendList.Find("EmptyList").SetActive(FriendParentData.Children().empty());
  // Before the first answer an empty buddy list only means that it is still loading, so the notice
  // waits for buddies_known_.
  BuddyList.Find("EmptyList").SetActive(buddies_known_ && BuddyParentData.Children().empty());
}

void PopupFriendsActive::ShowFriends() const {
  tabs_.clickFbBtn();
  BuddyList.Hide();
  FriendList.Show();
}

void PopupFriendsActive::ShowBuddies() {
  tabs_.clickBuddyBtn();
  FriendList.Hide();
  BuddyList.Show();
  // The list is already visible by now, with the rows of the last answer until the new one
  // replaces them.
  GetBuddyFreindList();
}

void PopupFriendsActive::GetFbFreindList() {
  RPCController::Instance->GetFacebookFriendList(
      {{"userId", Preferences::GetUserId()}},
      Guard([this](const auto& friends) { FacebookFriendList(friends); }));
}

void PopupFriendsActive::FacebookFriendList(
    const std::vector<ModelJson::FreindListResponseData>& freindList) {
  ShowData(freindList);
  // A fresh opening starts on this tab, even if the buddies were shown last.
  ShowFriends();
  ImageFriendsActivePopup.Show();
  MenuDesk::Instance->LoaderPanel.Hide();
}

void PopupFriendsActive::GetBuddyFreindList() {
  RPCController::Instance->GetBuddyList(
      {{"UserId", Preferences::GetUserId()}},
      Guard([this](const auto& buddies) { Getbuddylist(buddies); }));
}

void PopupFriendsActive::Getbuddylist(
    const std::vector<ModelJson::BuddyListResponseData>& buddies) {
  buddies_known_ = true;
  ShowDataBuddy(buddies);
}

void PopupFriendsActive::ShowData(const std::vector<ModelJson::FreindListResponseData>& FreindDta) {
  Fill(FriendParentData, FreindDta);
}

void PopupFriendsActive::ShowDataBuddy(
    const std::vector<ModelJson::BuddyListResponseData>& FreindDta) {
  Fill(BuddyParentData, FreindDta);
}

}  // namespace tavlora
