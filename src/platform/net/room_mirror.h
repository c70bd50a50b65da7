#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/frames/notices.h"

namespace tavlora::net {

// What the phone knows of its room and its lobby. Each notice brings it up to date first and is
// then told to the listeners.
struct RoomMirror {
  enum class JoinKind { kRandom, kNamed, kOrCreate };

  RoomInfo room;
  int master_changes = 0;
  PlayerInfo local_player;
  std::optional<std::string> lobby;
  std::vector<ListedRoom> room_list;
  std::optional<JoinKind> joining;
  bool leaving = false;

  bool InRoom() const { return local_player.actor != 0; }
  void ForgetRoom();
  void ForgetLobby();
  void SetMaster(int actor);
  void SetLocalProperties(const Properties& changes);

  void Apply(const RoomList& list);
  void Apply(const Joined& joined);
  void Apply(const JoinFailed& failed);
  void Apply(const Left& left);
  void Apply(const PlayerEntered& entered);
  void Apply(const PlayerLeft& left);
  void Apply(const PlayerActivity& activity);
  void Apply(const PlayerProperties& changes);
  void Apply(const RoomChanged& change);
};

}  // namespace tavlora::net
