#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/rooms/room.h"

namespace tavlora::server {

// Who has given up a match under way at a table without a referee. Such a player tells the others
// so, and its seat may be kept for a while after it has gone. Its stake stays in the pot.
class Forfeits {
 public:
  void Overhear(const Room& room, const net::EventView& event);
  void Forget(const Room& room) { by_room_.erase(room.id()); }
  std::vector<std::string> Of(const Room& room) const;

 private:
  std::map<RoomId, std::vector<std::string>> by_room_;
};

}  // namespace tavlora::server
