#pragma once

#include <vector>

#include "match/online/turn_replay.h"

namespace tavlora {

class GameController;

// Shows who the referee says is at the table.
class SeatingReplay {
 public:
  SeatingReplay(GameController& game, TurnReplay& turns) : game_(game), turns_(turns) {}

  // The list must not be empty.
  void SetPlayers(const std::vector<ModelSocialProfile::Playerdata>& players);
  void PlayerLeft(const ModelSocialProfile::FlashMsgModel& message);

 private:
  void Remove(PlayerController& player) const;

  GameController& game_;
  TurnReplay& turns_;
};

}  // namespace tavlora
