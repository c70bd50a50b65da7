#pragma once

#include "match/game_controller.h"
#include "match/local/local_results.h"
#include "rules/turn.h"

namespace tavlora {

// Runs a game on one phone: it draws the numbers, holds the board and the turn and shows them.
class LocalMatch : public Component, public MatchRunner {
 public:
  LocalMatch(Object canvas, GameController& game);

  bool AcceptsTapsFor(rules::Seat) const override { return true; }
  void RollRequested(rules::Seat seat) override;
  void RollShown(rules::Seat seat, int die, bool ends_turn) override;
  void PinChosen(rules::PinId pin) override;
  void MoveEnded(const rules::Move& move, const rules::Outcome& outcome) override;

  const rules::Board& board() const { return board_; }
  const rules::Turn& turn() const { return turn_; }
  // Plays on from that board, as a test sets it up; the turn stays where it is.
  void SetUp(const rules::Board& board);

 private:
  void Start() override;
  Routine HandOver();

  GameController& game_;
  GameBoard& view_ = game_.Board();
  LocalResults results_{game_};
  rules::Board board_;
  rules::Turn turn_;
};

}  // namespace tavlora
