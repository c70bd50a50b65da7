#pragma once

#include <vector>

#include "match/game_controller.h"

namespace tavlora {

// Ranks the seats of a local game as they finish, and shows the result popups.
class LocalResults {
 public:
  explicit LocalResults(GameController& game) : game_(game) {}

  // After each move of that seat.
  void CheckWinner(const rules::Board& board, rules::Seat seat);

 private:
  GameController& game_;
  // In the order they came home.
  std::vector<rules::Seat> home_;
};

}  // namespace tavlora
