#pragma once

#include <optional>
#include <vector>

#include "match/game_controller.h"
#include "peermatch/table/seating.h"

namespace tavlora::peer {

// A table without a referee, while it fills. Closing the room is what starts the match: every phone
// hears of that at the same point, and from then on nobody can come or be gone at once.
class Gathering : public Scope {
 public:
  enum class State { kWaiting, kComplete, kDeserted };

  explicit Gathering(GameController& game);

  State Poll();
  // Of a complete table; takes the panels away.
  Seating SitDown();

 private:
  void ShowPlayers(const std::vector<net::PlayerInfo>& players);

  GameController& game_;
  const WaitingPanels& waiting_ = game_.Waiting();
  std::vector<int> actors_shown_;
  bool start_asked_ = false;
  bool closing_ = false;
};

}  // namespace tavlora::peer
