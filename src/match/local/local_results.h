#pragma once

#include "match/game_controller.h"

namespace tavlora {

// Ranks the seats of a local game as they finish, and shows the result popups.
class LocalResults {
 public:
  explicit LocalResults(GameController& game) : game_(game) {}

  // After each move of that seat.
  void CheckWinner(const rules::Board& board, rules::Seat seat);

 private:
  void SeatFinished(const rules::Board& board, rules::Seat seat);
  void ShowTeamResult(rules::Seat winner) const;

  GameController& game_;
  int finished_ = 0;
};

}  // namespace tavlora
