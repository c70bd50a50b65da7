#pragma once

// What a phone says to the room service, besides events. See docs/room-frames.md.

#include <variant>

#include "platform/net/frames/room_info.h"

namespace tavlora::net {

// Opens a connection's dialogue, and is said again when the phone has a new token.
struct Hello {
  static constexpr char kName[] = "hello";
  std::string version;
  std::string token;
};
BOOST_DESCRIBE_STRUCT(Hello, (), (version, token))

struct Rpc {
  static constexpr char kName[] = "rpc";
  std::string name;
  std::string parameters;
};
BOOST_DESCRIBE_STRUCT(Rpc, (), (name, parameters))

// Answered with Synced, after everything that the server had to say until then.
struct Sync {
  static constexpr char kName[] = "sync";
};
BOOST_DESCRIBE_STRUCT(Sync, (), ())

struct JoinLobby {
  static constexpr char kName[] = "join_lobby";
  std::string lobby;
};
BOOST_DESCRIBE_STRUCT(JoinLobby, (), (lobby))

struct LeaveLobby {
  static constexpr char kName[] = "leave_lobby";
};
BOOST_DESCRIBE_STRUCT(LeaveLobby, (), ())

struct JoinRandom {
  static constexpr char kName[] = "join_random";
  std::string lobby;
  int max_players = 0;
  Properties properties;
};
BOOST_DESCRIBE_STRUCT(JoinRandom, (), (lobby, max_players, properties))

// With `create`, a room that does not exist is made in `lobby`.
struct Join {
  static constexpr char kName[] = "join";
  std::string name;
  Properties properties;
  std::string lobby;
  std::optional<RoomOptions> create;
};
BOOST_DESCRIBE_STRUCT(Join, (), (name, properties, lobby, create))

struct Rejoin {
  static constexpr char kName[] = "rejoin";
  std::string name;
};
BOOST_DESCRIBE_STRUCT(Rejoin, (), (name))

struct Leave {
  static constexpr char kName[] = "leave";
};
BOOST_DESCRIBE_STRUCT(Leave, (), ())

struct SetProperties {
  static constexpr char kName[] = "set_properties";
  Properties properties;
};
BOOST_DESCRIBE_STRUCT(SetProperties, (), (properties))

struct CloseRoom {
  static constexpr char kName[] = "close_room";
};
BOOST_DESCRIBE_STRUCT(CloseRoom, (), ())

struct SetMaster {
  static constexpr char kName[] = "set_master";
  int actor = 0;
};
BOOST_DESCRIBE_STRUCT(SetMaster, (), (actor))

using Request = std::variant<Hello, Rpc, Sync, JoinLobby, LeaveLobby, JoinRandom, Join, Rejoin,
                             Leave, SetProperties, CloseRoom, SetMaster>;

}  // namespace tavlora::net
