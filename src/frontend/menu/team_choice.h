#pragma once

#include <string>
#include <vector>

#include "platform/net/frames/room_info.h"

namespace tavlora {

// The team of a player who enters a team table, from what the others there have published.
// Partners know each other by their share code.
json::Text ChooseTeamName(const std::vector<net::Properties>& others,
                          const std::string& share_code);

bool FormTwoPairs(const std::vector<json::Text>& team_names);

// Publishes this player's team in the room just entered, and notes whether both teams stand.
void TakeTeamSeat();

}  // namespace tavlora
