#pragma once

#include <optional>
#include <utility>

#include "peermatch/play/turn_player.h"

namespace tavlora::peer {

// What this phone owes the table, as a player and as its host. That is read off the match log
// afresh every frame and never remembered, so a new host simply carries on.
class Duties {
 public:
  Duties(const MatchLog& log, const MatchReplay& replay, TurnPlayer& player)
      : log_(log), replay_(replay), player_(player) {}

  void Update();

 private:
  // Each of these gives true when it has raised an event.
  bool AnswerRollCall() const;
  bool ServeReturningPlayers() const;
  bool GetNextPlayerTurn() const;
  bool PlayTurn(bool host) const;

  int FetchNextTurnPlayerId() const;
  void PrepareDataToSendConnectedPlayer(rules::Seat seat) const;
  void DeclareAway(rules::Seat seat) const;

  const MatchLog& log_;
  const MatchReplay& replay_;
  TurnPlayer& player_;
  // The log's version and the changes of host when this phone last spoke. It waits for another.
  std::optional<std::pair<int, int>> spoke_at_;
};

}  // namespace tavlora::peer
