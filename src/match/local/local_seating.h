#pragma once

#include "match/game_controller.h"

namespace tavlora {

// Seats the players of a local game with the names and colours that the set-up popup showed, and
// gives their new board.
rules::Board SeatLocalPlayers(GameController& game);

std::string TeamName(rules::Seat seat);

}  // namespace tavlora
