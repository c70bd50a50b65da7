/*
 * Defines each notice as a plain struct with its name and its fields, and gathers them in one
 * variant. Boost.Describe lists the fields, so generic code can go through them without knowing
 * the type. A new notice needs its struct, its description and its place in Notice. RoomClient
 * handles a few of them itself and offers the rest to its mirror, passing silently over those that
 * the mirror has no Apply for.
 */
#pragma once

// What the room service says to a phone, besides events. See docs/room-frames.md.

#include <variant>

#include "platform/net/frames/room_info.h"

namespace tavlora::net {

// RoomClient counts as ready only once it has delivered this; an open line alone is not enough.
struct Welcome {
  static constexpr char kName[] = "welcome";
};
BOOST_DESCRIBE_STRUCT(Welcome, (), ())

struct SignedIn {
  static constexpr char kName[] = "signed_in";
  std::string token;
};
BOOST_DESCRIBE_STRUCT(SignedIn, (), (token))

struct RpcReply {
  static constexpr char kName[] = "rpc_reply";
  std::string reply;
};
BOOST_DESCRIBE_STRUCT(RpcReply, (), (reply))

struct Push {
  static constexpr char kName[] = "push";
  // Reaches each living PushListener as it is.
  json::StringMap data;
};
BOOST_DESCRIBE_STRUCT(Push, (), (data))

struct Synced {
  static constexpr char kName[] = "synced";
};
BOOST_DESCRIBE_STRUCT(Synced, (), ())

// A frame was not understood or not allowed, and has changed nothing.
struct Refused {
  static constexpr char kName[] = "refused";
  std::string reason;
};
BOOST_DESCRIBE_STRUCT(Refused, (), (reason))

// The whole list on entering the lobby, and from then on its changes.
struct RoomList {
  static constexpr char kName[] = "room_list";
  std::string lobby;
  bool whole = false;
  std::vector<ListedRoom> added;
  // Names are enough here, while an added room also brings the properties that the lobby shows.
  std::vector<std::string> removed;
};
BOOST_DESCRIBE_STRUCT(RoomList, (), (lobby, whole, added, removed))

struct Joined {
  static constexpr char kName[] = "joined";
  RoomInfo room;
  int actor = 0;
  // Tells a room made by this join from one that was there before, since a Join with `create` may
  // end in either.
  bool created = false;
};
BOOST_DESCRIBE_STRUCT(Joined, (), (room, actor, created))

struct JoinFailed {
  static constexpr char kName[] = "join_failed";
  // Its code is one of the constants in JoinError.
  JoinError error;
};
BOOST_DESCRIBE_STRUCT(JoinFailed, (), (error))

struct Left {
  // RoomClient also applies one of its own making when the connection ends before the server has
  // confirmed a leave.
  static constexpr char kName[] = "left";
};
BOOST_DESCRIBE_STRUCT(Left, (), ())

struct PlayerEntered {
  static constexpr char kName[] = "player_entered";
  PlayerInfo player;
};
BOOST_DESCRIBE_STRUCT(PlayerEntered, (), (player))

struct PlayerLeft {
  static constexpr char kName[] = "player_left";
  // Players count from 1, so the default 0 names nobody.
  int actor = 0;
  int master = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerLeft, (), (actor, master))

struct PlayerActivity {
  static constexpr char kName[] = "player_activity";
  int actor = 0;
  bool inactive = false;
  // Comes along because the master has to be an active player while there is one, so a master who
  // turns inactive passes the role on.
  int master = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerActivity, (), (actor, inactive, master))

struct PlayerProperties {
  static constexpr char kName[] = "player_properties";
  int actor = 0;
  Properties properties;
};
BOOST_DESCRIBE_STRUCT(PlayerProperties, (), (actor, properties))

struct RoomChanged {
  static constexpr char kName[] = "room_changed";
  bool open = true;
  int master = 0;
};
BOOST_DESCRIBE_STRUCT(RoomChanged, (), (open, master))

using Notice =
    std::variant<Welcome, SignedIn, RpcReply, Push, Synced, Refused, RoomList, Joined, JoinFailed,
                 Left, PlayerEntered, PlayerLeft, PlayerActivity, PlayerProperties, RoomChanged>;

}  // namespace tavlora::net
