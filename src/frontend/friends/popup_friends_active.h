/*
 * Declares the popup that switches between two lists, each with its own holder for rows and its
 * own notice for being empty. The friends arrive with the opening of the popup, the buddies only
 * with their tab.
 */
#pragma once

#include <vector>

#include "core/records/friends.h"
#include "frontend/friends/buttons_freinds_sprite_change.h"
#include "platform/engine/component.h"

namespace tavlora {

// The popup with the two lists: friends of the social login, and buddies.
class PopupFriendsActive : public Component {
 public:
  explicit PopupFriendsActive(Object object);

  void OpenProfilePopup();
  void CloseProfilePopup() const { ImageFriendsActivePopup.Hide(); }
  // Switches the tab and fetches the buddies, but does not make the popup itself visible.
  void ShowBuddies();

 private:
  void Update() override;
  void ShowFriends() const;
  void GetFbFreindList();
  void FacebookFriendList(const std::vector<ModelJson::FreindListResponseData>& freindList);
  void GetBuddyFreindList();
  void Getbuddylist(const std::vector<ModelJson::BuddyListResponseData>& buddies);
  void ShowData(const std::vector<ModelJson::FreindListResponseData>& FreindDta);
  void ShowDataBuddy(const std::vector<ModelJson::BuddyListResponseData>& FreindDta);

  const Object ImageFriendsActivePopup = Find("ImageFriendsActivePopup");
  const ui::Button ButtonClosePopup = Find("ButtonClosePopup");
  const Object FriendList = Find("FriendList");
  const Object FriendParentData = Find("FriendParentData");
  const Object BuddyList = Find("BuddyList");
  const Object BuddyParentData = Find("BuddyParentData");
  // The lookups are matched to the struct's fields by position; swapped, each tab would open the
  // other's list.
  const ButtonsFreindsSpriteChange tabs_{Find("FbFreind"), Find("Buddy")};
  // Set by the first buddy answer and never cleared, even if that answer was empty.
  bool buddies_known_ = false;
};

}  // namespace tavlora
