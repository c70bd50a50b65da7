#pragma once

#include <string>

#include "platform/net/frames/room_info.h"
#include "platform/net/listeners.h"

namespace tavlora::net {

enum class DisconnectCause { kConnectionLost };

// Derive from this to hear the room client's notices. They come from the engine's frame, never from
// inside a call to the client.
class RoomListener : public Listening<RoomListener> {
 public:
  virtual void OnConnected() {}
  virtual void OnConnectedToMaster() {}
  // A connection that stood has broken; OnDisconnected follows.
  virtual void OnConnectionFail(DisconnectCause) {}
  // Ends every connection and every attempt at one. The client is in no room or lobby by then.
  virtual void OnDisconnected() {}

  // OnJoinedRoom follows.
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedRoom() {}
  virtual void OnLeftRoom() {}
  virtual void OnJoinRoomFailed(const JoinError&) {}
  virtual void OnRandomJoinFailed(const JoinError&) {}
  virtual void OnCreateRoomFailed(const JoinError&) {}
  virtual void OnRoomListUpdate() {}

  virtual void OnPlayerEntered(const PlayerInfo&) {}
  virtual void OnPlayerLeft(const PlayerInfo&) {}
  // When the master client goes, its role has already passed on.
  virtual void OnPlayerActivityChanged(const PlayerInfo&) {}

  virtual void OnWebRpcResponse(const std::string& /*reply*/) {}

 protected:
  ~RoomListener() = default;
};

}  // namespace tavlora::net
