#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/records/http_replies.h"
#include "core/rest_client.h"
#include "frontend/startup/connection_watch.h"
#include "platform/engine/signal.h"

namespace tavlora {

// The start-up checker: notices, then the app's version, then the login scene. For the whole run it
// also watches for maintenance and for a lost connection. In offline mode it leaves the player be.
class LatLongUnity : public Component {
 public:
  using Component::Component;
  using Messages = std::vector<ModelJson::MessageData>;

  static inline Ref<LatLongUnity> Instance;
  // True while a start-up request fails or takes long.
  static inline Signal<bool> WaitingForServer;

  // Stores a fixed position.
  static bool GetLatLong();

  void MaintanaceMessage();
  void WebApiForNotificationCall();
  void ShowMessageNotification(Messages notices);
  void ShowNextNotice();
  void ShowMaintenacePopup(const Messages& maintenance);
  void Checkappversion();
  void SceneLoad();

  void OnDisconnectFromPhoton() { connection_.OnDisconnected(); }

 private:
  using Request = void (RestClient::*)(OnApiSuccess, OnApiFailure);
  // False for a reply that is of no use.
  using Reader = bool (LatLongUnity::*)(const std::string& reply);

  void Start() override;
  Routine AskUntilAnswered(Request request, Reader read);
  bool ReadNotices(const std::string& reply);
  bool ReadVersion(const std::string& reply);
  void ReadMaintenance(const std::string& reply);
  void EndMaintenance();

  RestClient& RClient = object().Add<RestClient>();
  Messages notices_;
  std::size_t PopupCount = 0;
  bool IsMaintenanceEnable = false;
  RoutineHandle version_check_;
  RoutineHandle login_soon_;
  ConnectionWatch connection_;
};

}  // namespace tavlora
