#pragma once

#include <optional>
#include <vector>

#include "rules/board.h"

// Who has finished, who has won and who is next.
namespace tavlora::rules {

// Four pins home, or the first one in a quick game.
bool HasFinished(const Board& board, Seat seat);

// At the table and not finished yet.
bool IsRacing(const Board& board, Seat seat);

// Finished, but its team has not won while its partner still races.
bool IsHomeBeforePartner(const Board& board, Seat seat);

// The seats that have finished.
int CountFinished(const Board& board);

// The seats still at the table of the side (a seat, or a team) that has finished or is the last
// one left; empty while that is open. A match for a pot ends as soon as there are any.
std::vector<Seat> Winners(const Board& board);

// Nothing is left to play for: a team has won or, without teams, at most one seat is racing.
bool IsOver(const Board& board);

// The next seat clockwise that gets a turn; none once the game is over.
std::optional<Seat> NextSeat(const Board& board, Seat after);

}  // namespace tavlora::rules
