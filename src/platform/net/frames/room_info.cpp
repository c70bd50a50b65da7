/*
 * Finds a room's players by actor number with a plain walk through the list.
 */
#include "platform/net/frames/room_info.h"

#include <algorithm>
#include <utility>

namespace tavlora::net {

const PlayerInfo* RoomInfo::Player(int actor) const {
  const auto found = std::ranges::find(players, actor, &PlayerInfo::actor);
  return found == players.end() ? nullptr : &*found;
}

PlayerInfo* RoomInfo::Player(int actor) {
  // The object is not const here, so the cast only takes off what the call through as_const added.
  return const_cast<PlayerInfo*>(std::as_const(*this).Player(actor));
}

// Relies on the order by actor number: with 1, 3 and 5 active, 3 leads to 5, and 5 goes round to
// 1.
const PlayerInfo* RoomInfo::NextActive(int actor) const {
  const PlayerInfo* first = nullptr;
  for (const PlayerInfo& player : players) {
    if (player.inactive || player.actor == actor) continue;
    if (player.actor > actor) return &player;
    if (!first) first = &player;
  }
  return first;
}

}  // namespace tavlora::net
