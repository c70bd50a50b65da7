#include "server/forfeits.h"

#include <variant>

#include "core/constants.h"

namespace tavlora::server {

// Nobody gives up for another, and ahead of the start there is nothing to give up.
void Forfeits::Overhear(const Room& room, const net::EventView& event) {
  if (room.Info().open || event.code != Constants::SendPlayerLeftRoom) return;
  const std::optional<net::EventContent> content = net::ReadContent(event);
  const int* actor = content ? std::get_if<int>(&*content) : nullptr;
  const net::PlayerInfo* player = room.Info().Player(event.sender);
  if (!actor || *actor != event.sender || !player) return;
  std::vector<std::string>& gone = by_room_[room.id()];
  if (std::ranges::count(gone, player->user_id) == 0) gone.push_back(player->user_id);
}

std::vector<std::string> Forfeits::Of(const Room& room) const {
  const auto found = by_room_.find(room.id());
  return found == by_room_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace tavlora::server
