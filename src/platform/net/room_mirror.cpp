/*
 * Keeps the phone's copy of the lobby and the room in step with the server's notices. An Apply
 * that tells the listeners changes the state first, so a listener that reads the mirror sees the
 * new one. A nonzero local actor number is what marks being in a room: Joined sets it, ForgetRoom
 * clears it, and notices about players or the room change nothing without a room.
 */
#include "platform/net/room_mirror.h"

#include <algorithm>
#include <utility>

#include "platform/net/room_listener.h"

namespace tavlora::net {

void RoomMirror::ForgetRoom() {
  room = {};
  local_player.actor = 0;
}

void RoomMirror::SetMaster(int actor) {
  // Counts changes, not holders: 1 to 2 and back to 1 adds two, while 2 to 2 adds none. Joined and
  // ForgetRoom replace the master without counting.
  master_changes += std::exchange(room.master, actor) != actor;
}

void RoomMirror::ForgetLobby() {
  lobby.reset();
  room_list.clear();
}

void RoomMirror::SetLocalProperties(const Properties& changes) {
  Merge(local_player.properties, changes);
  // The room holds its own entry for the local player, so both copies must change. Outside a room
  // there is no entry, and only local_player keeps the changes.
  Apply(PlayerProperties{local_player.actor, changes});
}

void RoomMirror::Apply(const RoomList& list) {
  if (lobby != list.lobby) return;
  // Removal comes before adding, so a room named in both lists ends up with its new entry: A and
  // B, with A removed and then A and C added, become B, A, C.
  std::erase_if(room_list, [&](const ListedRoom& listed) {
    return list.whole || std::ranges::count(list.removed, listed.name) > 0;
  });
  room_list.insert(room_list.end(), list.added.begin(), list.added.end());
  RoomListener::TellAll(&RoomListener::OnRoomListUpdate);
}

void RoomMirror::Apply(const Joined& joined) {
  const PlayerInfo* self = joined.room.Player(joined.actor);
  if (!self) return;
  joining.reset();
  room = joined.room;
  local_player.actor = self->actor;
  // Only the actor and the user id are taken from the notice. The properties stay the phone's own,
  // and the whole player is then written over the room's entry.
  local_player.user_id = self->user_id;
  *room.Player(self->actor) = local_player;
  if (joined.created) RoomListener::TellAll(&RoomListener::OnCreatedRoom);
  RoomListener::TellAll(&RoomListener::OnJoinedRoom);
}

void RoomMirror::Apply(const JoinFailed& failed) {
  // Cleared before the listeners hear of it, so the failed join no longer counts as unanswered
  // when they are told.
  const auto kind = std::exchange(joining, std::nullopt);
  if (kind == JoinKind::kRandom) {
    RoomListener::TellAll(&RoomListener::OnRandomJoinFailed, failed.error);
  } else if (kind == JoinKind::kOrCreate && failed.error.code == JoinError::kNotAllowed) {
    RoomListener::TellAll(&RoomListener::OnCreateRoomFailed, failed.error);
  } else {
    RoomListener::TellAll(&RoomListener::OnJoinRoomFailed, failed.error);
  }
}

void RoomMirror::Apply(const Left&) {
  leaving = false;
  ForgetRoom();
  RoomListener::TellAll(&RoomListener::OnLeftRoom);
}

void RoomMirror::Apply(const PlayerEntered& entered) {
  if (!InRoom()) return;
  room.players.push_back(entered.player);
  RoomListener::TellAll(&RoomListener::OnPlayerEntered, entered.player);
}

void RoomMirror::Apply(const PlayerLeft& left) {
  if (!room.Player(left.actor)) return;
  // Copied before the erase, which destroys the entry that the listeners are still to be told
  // about.
  const PlayerInfo player = *room.Player(left.actor);
  std::erase_if(room.players, [&](const PlayerInfo& other) { return other.actor == left.actor; });
  SetMaster(left.master);
  RoomListener::TellAll(&RoomListener::OnPlayerLeft, player);
}

void RoomMirror::Apply(const PlayerActivity& activity) {
  PlayerInfo* player = room.Player(activity.actor);
  if (!player) return;
  player->inactive = activity.inactive;
  SetMaster(activity.master);
  // A copy, since a listener may leave the room.
  RoomListener::TellAll(&RoomListener::OnPlayerActivityChanged, PlayerInfo(*player));
}

void RoomMirror::Apply(const PlayerProperties& changes) {
  if (PlayerInfo* player = room.Player(changes.actor)) {
    Merge(player->properties, changes.properties);
  }
}

void RoomMirror::Apply(const RoomChanged& change) {
  if (!InRoom()) return;
  room.open = change.open;
  SetMaster(change.master);
}

}  // namespace tavlora::net
