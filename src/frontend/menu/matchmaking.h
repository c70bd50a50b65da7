#pragma once

#include "core/photon_callbacks.h"
#include "platform/engine/routine.h"
#include "platform/net/room_listener.h"

namespace tavlora {

class Menu;

// What the menu makes of the room service's answers: it carries a launch from the first request to
// the game scene.
class Matchmaking : public IPhotonCallbacks, public net::RoomListener {
 public:
  explicit Matchmaking(Menu& menu) : menu_(menu) {}

  void ConnectedToMaster() override;
  void CreatedRoom() override;
  void JoinedRoom() override;
  void PhotonJoinRoomFailed(const net::JoinError& codeAndMsg) override;
  void PhotonPlayerConnected(const net::PlayerInfo& player) override;
  void ConnectionFailed(const std::string& reason) override;
  // Looks for the typed table code in the lobby's list.
  void OnReceivedRoomListUpdate() override;
  void OnPhotonRandomJoinFailed();
  void OnPhotonCreateRoomFailed() const;

 protected:
  // Leaves whichever room or lobby the player is in.
  void StopMatchmaking();

 private:
  void OnRandomJoinFailed(const net::JoinError&) override { OnPhotonRandomJoinFailed(); }
  void OnCreateRoomFailed(const net::JoinError&) override { OnPhotonCreateRoomFailed(); }
  void OnRoomListUpdate() override { OnReceivedRoomListUpdate(); }

  // True when the connection is down; it is then tried until it is back.
  bool RetriesConnection();
  static Routine ConnectToServer();

  Menu& menu_;
  // The typed code was found in the room list, and its table is being joined.
  bool Recieved = false;
};

}  // namespace tavlora
