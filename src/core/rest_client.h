#pragma once

#include <functional>
#include <string>

#include "core/records/profile.h"
#include "platform/engine/component.h"
#include "platform/net/http_client.h"

namespace tavlora {

using OnApiSuccess = std::function<void(const std::string& response)>;
using OnApiFailure = std::function<void(const std::string& message)>;

// The backend's HTTP paths. One of a call's two callbacks runs later, unless this component has
// gone by then; either may be empty. The caller reads the reply.
class RestClient : public Component {
 public:
  using Component::Component;

  // The loaded scene's own, which is made when it is first asked for.
  static Ref<RestClient> OfScene();

  void SendUserBetData(OnApiSuccess Success, OnApiFailure Failure, const std::string& GameLobby,
                       const std::string& GameRoom);
  void SendGameWinnerUserData(OnApiSuccess Success, OnApiFailure Failure, const std::string& UserId,
                              const std::string& WinningAmount, const std::string& GameLobby,
                              const std::string& GameRoom);
  void RegisterOrUpdateUser(const ModelSocialProfile::UserProfile& fbUserProfile,
                            OnApiSuccess Success, OnApiFailure Failure);
  void SendBuddyRequestCheckerData(OnApiSuccess Success, OnApiFailure Failure,
                                   const std::string& TableName, const std::string& UserID,
                                   const std::string& BuddyID);
  void SendBuddyRequestAcceptedData(OnApiSuccess Success, OnApiFailure Failure,
                                    const std::string& UserID, const std::string& BuddyID,
                                    const std::string& TableName);

  void GetMessageNotificationData(OnApiSuccess Success, OnApiFailure Failure);
  void GetMaintenanceStatus(OnApiSuccess Success, OnApiFailure Failure);
  void CheckAppVersion(OnApiSuccess Success, OnApiFailure Failure);

 private:
  void Follow(net::HttpRequest request, OnApiSuccess Success, OnApiFailure Failure);
};

}  // namespace tavlora
