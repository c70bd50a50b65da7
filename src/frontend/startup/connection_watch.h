#pragma once

#include "platform/engine/object.h"
#include "platform/engine/scope.h"

namespace tavlora {

// Covers the menu or an online game while the connection is down, brings it back, and then asks
// which table the player belongs at. A local game is never touched.
class ConnectionWatch : public Scope {
 public:
  ConnectionWatch();

  void OnDisconnected();

 private:
  void ShowPopup();
  void CheckForInternetIn(double seconds);
  void CheckForInternet();
  void OnConnectedSuccessfully();

  Object popup;
  RoutineHandle next_check_;
};

}  // namespace tavlora
