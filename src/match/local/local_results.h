#pragma once

#include "match/game_controller.h"

namespace tavlora {

// Ranks the seats of a local game as they finish, and shows the result popups.
class LocalResults {
 public:
  explicit LocalResults(GameController& game) : game_(game) {}

  void SeatFinished(rules::Seat seat);

 private:
  void ShowTeamResult(rules::Seat winner) const;

  GameController& game_;
  int finished_ = 0;
};

}  // namespace tavlora
