#pragma once

#include <vector>

#include "match/game_controller.h"

namespace tavlora {

// Shows who the referee says is at the table.
class SeatingReplay {
 public:
  explicit SeatingReplay(GameController& game) : game_(game) {}

  void SetPositions(const Seats::Positions& positions);
  // The list must not be empty.
  void SetPlayers(const std::vector<ModelSocialProfile::Playerdata>& players);
  void PlayerLeftImagesOpen(const ModelSocialProfile::FlashMsgModel& message);

  bool IsGameStart = false;

 private:
  void Remove(PlayerController& player) const;

  GameController& game_;
};

}  // namespace tavlora
