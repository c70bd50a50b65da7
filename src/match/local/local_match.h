#pragma once

#include "match/game_controller.h"
#include "match/local/local_results.h"

namespace tavlora {

// Runs a game on one phone: it draws the numbers and passes the turn round.
class LocalMatch : public Component, public MatchRunner {
 public:
  LocalMatch(Object canvas, GameController& game);

  bool AcceptsTapsFor(rules::Seat) const override { return true; }
  void RollRequested(rules::Seat seat) override;
  void RollShown(rules::Seat seat, int die, bool ends_turn) override;
  void PinChosen(const rules::Move& move) override;
  void MoveEnded(const rules::Move& move, const rules::Outcome& outcome) override;

 private:
  void Start() override;
  Routine AssignNextTurn(bool extra_turn);
  void TurnIndicator(bool same_seat);
  bool Turn();

  GameController& game_;
  GameBoard& board_ = game_.Board();
  LocalResults results_{game_};
  rules::Seat PlayerTurnIndex = 0;
};

}  // namespace tavlora
