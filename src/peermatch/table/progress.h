#pragma once

#include <optional>
#include <vector>

#include "rules/turn.h"

namespace tavlora::peer {

// What the table is waiting for.
enum class Step { kHandOver, kRoll, kChoice, kReport };

// How far a match has come. Each change gives false, and changes nothing, unless it is due and
// legal.
struct Progress {
  bool BeginTurn(rules::Seat seat);
  bool Roll(int number);
  bool Move(rules::PinNumber pin);
  bool EndMove();
  bool Leave(rules::Seat seat);

  bool IsOver() const;
  // The pot is theirs. Without teams that is known while the others still race.
  bool IsWinner(rules::Seat seat) const;
  // Whom the host should give the die once the match has begun, and while it is not over; the
  // first turn is its own.
  rules::Seat NextTurn() const;
  void ForgetCounts();
  bool Awaits(Step wanted) const { return step == wanted && !IsOver(); }
  // The seat whose turn is under way.
  std::optional<rules::Seat> Mover() const {
    return step == Step::kHandOver || IsOver() ? std::nullopt : turn;
  }

  friend bool operator==(const Progress&, const Progress&) = default;

  rules::Board board;
  // The seats that have finished, the first one first.
  std::vector<rules::Seat> PlayerWinnerList;
  std::optional<rules::Seat> turn;
  Step step = Step::kHandOver;
  int die = 0;
  bool extra_turn = false;

 private:
  void RankTheLast();
};

}  // namespace tavlora::peer
