#include "frontend/friends/popup_friends_active.h"

#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/friends/freinddata_fields.h"
#include "frontend/menu/menu.h"

namespace tavlora {
namespace {

constexpr char FreindData_Prefab[] = "friends/FreindData_Prefab";

}  // namespace

PopupFriendsActive::PopupFriendsActive(Object object, const ui::Button& ButtonFriendsActive)
    : Component(std::move(object)) {
  ButtonFriendsActive.OnClick(*this, [this] { OpenProfilePopup(); });
  ButtonClosePopup.OnClick(*this, [this] { CloseProfilePopup(); });
  tabs_.FbFreind.OnClick(*this, [this] { ShowFriends(); });
  tabs_.Buddy.OnClick(*this, [this] { ShowBuddies(); });
}

void PopupFriendsActive::OpenProfilePopup() {
  if (Menu::Instance->OfferToGoOnline()) return;
  Menu::Instance->LoaderPanel.Show();
  GetFbFreindList();
}

// A row may remove itself, and so be the last to go.
void PopupFriendsActive::Update() {
  if (!ImageFriendsActivePopup.IsActive()) return;
  FriendList.Find("EmptyList").SetActive(FriendParentData.Children().empty());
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
  GetBuddyFreindList();
}

void PopupFriendsActive::GetFbFreindList() {
  RPCController::Instance->GetFacebookFriendList(
      {{"userId", Preferences::GetUserId()}},
      Guard([this](const auto& friends) { FacebookFriendList(friends); }));
}

void PopupFriendsActive::FacebookFriendList(
    const std::vector<ModelJson::FreindListResponseData>& freindList) {
  ShowData(freindList, FriendParentData);
  ShowFriends();
  ImageFriendsActivePopup.Show();
  Menu::Instance->LoaderPanel.Hide();
}

void PopupFriendsActive::GetBuddyFreindList() {
  RPCController::Instance->GetBuddyList({{"UserId", Preferences::GetUserId()}},
                                        Guard([this](const auto& buddies) {
                                          buddies_known_ = true;
                                          ShowData(buddies, BuddyParentData);
                                        }));
}

template <class Entry>
void PopupFriendsActive::ShowData(const std::vector<Entry>& FreindDta, const Object& container) {
  container.DestroyChildren();
  for (const Entry& entry : FreindDta) {
    const FreinddataFields::Friend shown{entry.userId, entry.name, entry.pic};
    container.Instantiate(FreindData_Prefab).Add<FreinddataFields>(shown, [this] {
      CloseProfilePopup();
    });
  }
}

}  // namespace tavlora
