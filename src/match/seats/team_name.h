#pragma once

#include <string>

namespace tavlora {

// What a team is called, the same on every phone of its table: team 0 is that of the player who
// came first.
inline std::string TeamName(int team) { return team == 0 ? "Team A" : "Team B"; }

}  // namespace tavlora
