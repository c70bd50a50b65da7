#pragma once

#include <string>

#include "platform/net/room_listener.h"

namespace tavlora {

// What PhotonManager passes on to its one receiver.
class IPhotonCallbacks {
 public:
  virtual void ConnectedToPhoton() {}
  virtual void ConnectedToMaster() {}
  virtual void CreatedRoom() {}
  virtual void JoinedRoom() {}
  virtual void PhotonJoinRoomFailed(const net::JoinError& /*codeAndMsg*/) {}
  virtual void PhotonPlayerConnected(const net::PlayerInfo& /*newPlayer*/) {}
  // Never called by the manager.
  virtual void ConnectionFailed(const std::string& /*Reason*/) {}
  virtual void PhotonPlayerDisconnected(const net::PlayerInfo& /*otherPlayer*/) {}
  virtual void ConnectionFail(net::DisconnectCause /*cause*/) {}
  virtual void OnPhotonPlayerActivityChanged(const net::PlayerInfo& /*otherPlayer*/) {}
  // This phone has left its room.
  virtual void OnPhotonPlayerLeftRoom() {}
  // Never called by the manager. A net::RoomListener hears of the list, and of a random join or a
  // room's creation that fails.
  virtual void OnReceivedRoomListUpdate() {}

 protected:
  ~IPhotonCallbacks() = default;
};

}  // namespace tavlora
