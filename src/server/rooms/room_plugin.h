#pragma once

// The seam between a room, which knows no game, and the plugin that runs one in it.

#include <optional>

#include "platform/net/frames/event.h"
#include "platform/net/frames/room_info.h"
#include "server/clock.h"

namespace tavlora::server {

// What a plugin may do with its room, at any moment of the plugin's life. None of it calls back
// into the plugin.
class PluginHost {
 public:
  virtual const net::RoomInfo& Info() const = 0;

  // Inactive players get nothing, now or later.
  virtual void Send(int actor, const net::EventView& event) = 0;
  virtual void SendToAll(const net::EventView& event) = 0;

  // Lets nobody new in. From here on a player who drops out or leaves keeps the seat for a while;
  // until then that player is gone at once.
  virtual void Close() = 0;
  // Lets newcomers in again, while a table has not begun.
  virtual void Open() = 0;
  // Frees the seat, without a PlayerGone; this changes Info().players. The room ends, and its
  // plugin with it, some time after the call that removes the last player has returned.
  virtual void Remove(int actor) = 0;

  // A room has one alarm: each call replaces the one before, and none switches it off.
  virtual void SetAlarm(std::optional<Time> time) = 0;

 protected:
  ~PluginHost() = default;
};

// A plugin hears of each change after the room has made it and has told the phones. With a plugin,
// a room passes no event on by itself and no phone can close it.
class RoomPlugin {
 public:
  virtual ~RoomPlugin() = default;

  virtual void PlayerJoined(const net::PlayerInfo& player, Time now) = 0;
  virtual void PlayerInactive(const net::PlayerInfo& player, Time now) = 0;
  virtual void PlayerRejoined(const net::PlayerInfo& player, Time now) = 0;
  // Left an open room, stayed away too long, or sat down in another room.
  virtual void PlayerGone(const net::PlayerInfo& player, Time now) = 0;
  // `event.sender` is set by the room and is an active player.
  virtual void EventReceived(const net::EventView& event, Time now) = 0;
  virtual void AlarmRang(Time now) = 0;
};

}  // namespace tavlora::server
