#pragma once

#include <vector>

#include "match/player_controller.h"

namespace tavlora {

class GameController;

// Shows who the referee says is at the table.
class SeatingReplay {
 public:
  explicit SeatingReplay(GameController& game) : game_(game) {}

  // The list must not be empty.
  void SetPlayers(const std::vector<ModelSocialProfile::Playerdata>& players);
  void PlayerLeft(std::string_view user);

 private:
  void Remove(PlayerController& player) const;

  GameController& game_;
};

}  // namespace tavlora
