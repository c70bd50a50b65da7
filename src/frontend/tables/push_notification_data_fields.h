#pragma once

#include "core/records/friends.h"
#include "core/table_launch.h"
#include "frontend/tables/table_invitation.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The card that shows a friend's challenge.
class PushNotificationDataFields : public TableInvitation, public ChallengeLaunch {
 public:
  using Challenge = ModelJson::ChallengeFreindNotificationResponseData;

  PushNotificationDataFields(Object card, const Challenge& challenge);

  // Puts a new card on the scene.
  static void Show(const Challenge& challenge);

 private:
  const std::string Username;
  const ui::Image picture = Find("picture");
  const ui::Text mSG = Find("mSG");
  const ui::Button JoinNow = Find("JoinNow");
  const ui::Button LaterJoin = Find("LaterJoin");
};

}  // namespace tavlora
