#pragma once

#include <optional>

#include "peermatch/game_board_setup.h"
#include "peermatch/play/purse.h"

namespace tavlora::peer {

// Claims the pot as soon as it is this player's, and shows the result when the match is over.
class MatchEnd : public Scope {
 public:
  MatchEnd(const GameBoardSetup& setup, const Seating& seating, Purse& purse);

  // Whenever the screen has caught up with a change.
  void Follow(const Progress& progress);

 private:
  void SetPlayerWinningAmount() const;
  void ShowTeams() const;

  const GameBoardSetup& setup_;
  const Seating& seating_;
  Purse& purse_;
  std::optional<Progress> final_;
  bool told_home_ = false;
};

}  // namespace tavlora::peer
