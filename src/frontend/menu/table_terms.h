#pragma once

#include <optional>
#include <string>

#include "platform/net/frames/room_info.h"

namespace tavlora {

// What a room says about the game that is played in it.
struct TableTerms {
  std::string game_type;
  std::string game_mode;
  int bet = 0;
};

// None when the properties do not describe a table.
std::optional<TableTerms> TermsIn(const net::Properties& room_properties);

// Makes the launch settings those of the room, so that all its phones play by the same rules
// whatever each of them played before.
void AdoptTermsOf(const net::RoomInfo& room);

}  // namespace tavlora
