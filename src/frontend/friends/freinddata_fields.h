/*
 * Declares a list row that shows a friend and offers a challenge and a profile view. Its static
 * pair carries the challenged friend from the row to the code that creates the private table, so
 * it outlives the row itself.
 */
#pragma once

#include <string>

#include "core/records/friends.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// One row of the friends or the buddies.
class FreinddataFields : public Component {
 public:
  // The next private table that the player creates challenges this friend.
  static inline bool FbFreindChallengeActive = false;
  // Means something only while FbFreindChallengeActive is true: a new row clears the flag but
  // leaves the old id here.
  static inline std::string IdOfFreindToWhomChallenged;

  // What a row needs from either kind of list, so that friends and buddies can share it.
  struct Friend {
    std::string id;
    std::string social_id;
    std::string name;
    std::string picture;
  };

  FreinddataFields(Object object, const Friend& shown);

 private:
  json::StringMap Request() const;
  void Challenge() const;
  void Getbuddyplayers(const ModelJson::PlayerDetailsGamePlay& playerGamePlayerResult);
  void ShowPlayerProfilePopup_GamePlay(const ModelJson::PlayerDetailsGamePlay& details,
                                       const ui::Image& PlayerProfilePic);
  void LoadImage(const std::string& Url, const ui::Image& TargetImage);
  void Remove();
  void Removebuddy();

  const ui::Image Sprite_UserPhoto = Find("Sprite_UserPhoto");
  const ui::Text Text_UserName = Find("Text_UserName");
  // Also the row's only copy of the friend's id, which requests and challenges read back.
  const ui::Text User_ID = Find("User_ID");
  const ui::Text FACEBOOK_ID = Find("FACEBOOK_ID");
  const ui::Button Btn_Challenge = Find("Btn_Challenge");
  const ui::Button Btn_PlayerProfile = Find("Btn_PlayerProfile");
};

}  // namespace tavlora
