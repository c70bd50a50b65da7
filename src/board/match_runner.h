#pragma once

#include "rules/move.h"

namespace tavlora {

// Whoever runs the match, as the board sees it. The board shows rolls and moves and says what the
// player asks for; it never draws a number, decides a rule or passes the turn on its own.
// Every seat here is a seat index of this phone.
class MatchRunner {
 public:
  virtual ~MatchRunner() = default;

  // Whether taps on this phone may roll and choose for the seat.
  virtual bool AcceptsTapsFor(rules::Seat seat) const = 0;

  // The die was tapped. Answer, now or later, with GameBoard::ShowRoll.
  virtual void RollRequested(rules::Seat seat) = 0;

  // A roll has been shown, and either the pins that it lets move are marked or, with none, it
  // ends the turn.
  virtual void RollShown(rules::Seat seat, int die, bool ends_turn) = 0;

  // A marked pin was tapped, or it is the only one, which every phone chooses by itself. Told once
  // a roll at most. Answer, now or later, with GameBoard::PlayMove.
  virtual void PinChosen(rules::PinId pin) = 0;

  // The pins have arrived; captured pins may still be walking back.
  virtual void MoveEnded(const rules::Move& move, const rules::Outcome& outcome) = 0;

  // The captured pins are back in their yard.
  virtual void CaptureShown(const rules::Move&, const rules::Outcome&) {}
};

}  // namespace tavlora
