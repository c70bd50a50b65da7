#pragma once

// Rooms and their players, as the server and the phones both see them.

#include "platform/json/record.h"

namespace tavlora::net {

// An absent property reads as none, which compares as the empty text.
using Properties = json::StringMap;

inline void Merge(Properties& properties, const Properties& changes) {
  for (const auto& [key, value] : changes) properties.Set(key, value);
}

struct RoomOptions {
  int max_players = 0;
  // How long a closed room keeps the seat of a player who has dropped out or left. An open room
  // frees it at once. A room ends with its last seat.
  int player_ttl_ms = 0;
  std::vector<std::string> plugins;
  Properties properties;
  // The keys of the properties that the lobby's room list shows.
  std::vector<std::string> lobby_properties;
};
BOOST_DESCRIBE_STRUCT(RoomOptions, (),
                      (max_players, player_ttl_ms, plugins, properties, lobby_properties))

struct PlayerInfo {
  // Counts from 1 in the order of arrival, and is never given twice in one room.
  int actor = 0;
  // Vouched for by the server, unlike the properties.
  std::string user_id;
  bool inactive = false;
  Properties properties;
};
BOOST_DESCRIBE_STRUCT(PlayerInfo, (), (actor, user_id, inactive, properties))

struct RoomInfo {
  std::string name;
  int max_players = 0;
  bool open = true;
  // Whether a plugin runs the room. Without one, events go to all its players as they are.
  bool refereed = false;
  // The master client's actor number: an active player, as long as there is one.
  int master = 0;
  Properties properties;
  // Active and inactive, by actor number.
  std::vector<PlayerInfo> players;

  int PlayerCount() const { return static_cast<int>(players.size()); }
  const PlayerInfo* Player(int actor) const;
  PlayerInfo* Player(int actor);
  // The active player who follows `actor`, going round; null when no other is active.
  const PlayerInfo* NextActive(int actor) const;
};
BOOST_DESCRIBE_STRUCT(RoomInfo, (),
                      (name, max_players, open, refereed, master, properties, players))

// One line of a lobby's room list.
struct ListedRoom {
  std::string name;
  Properties properties;
};
BOOST_DESCRIBE_STRUCT(ListedRoom, (), (name, properties))

struct JoinError {
  static constexpr int kStillActive = 32746;
  static constexpr int kNoSeatHeld = 32748;
  static constexpr int kNoSuchRoom = 32758;
  static constexpr int kNoMatch = 32760;
  // Also for a room that is closed: either way it has no seat to give.
  static constexpr int kRoomFull = 32765;
  static constexpr int kNotAllowed = 32767;

  int code = 0;
  std::string message;
};
BOOST_DESCRIBE_STRUCT(JoinError, (), (code, message))

}  // namespace tavlora::net
