#pragma once

#include <optional>
#include <vector>

#include "rules/turn.h"

namespace tavlora::peer {

// How far a match has come: the board and the turn, as the rules keep them, and what a table of
// phones adds: the ranks, and the report of the seat on turn that its move has been shown, which
// the host waits for before it hands the die on. Each change gives false, and changes nothing,
// unless it is due and legal.
struct Progress {
  bool BeginTurn(rules::Seat seat);
  bool Roll(int number);
  bool Move(rules::PinNumber pin);
  bool Report();
  bool Leave(rules::Seat seat);

  bool IsOver() const;
  // The pot is theirs. Without teams that is known while the others still race.
  bool IsWinner(rules::Seat seat) const;
  // What the seat on turn is to do: roll, choose or, once its turn is done, report. None while the
  // host is to give the next turn, the first one as well.
  std::optional<rules::Step> Due() const;
  // That step is due, and the match is not over.
  bool Awaits(rules::Step step) const { return Due() == step && !IsOver(); }
  bool AwaitsHandOver() const { return !Due() && !IsOver(); }
  // Whom the host gives the next turn; the first one is its own. None unless one is due.
  std::optional<rules::Seat> NextMover() const;
  void ForgetCounts();
  // The seat whose turn it is, or was while the next one is due; none ahead of the first.
  std::optional<rules::Seat> OnTurn() const {
    return turn ? std::optional(turn->seat) : std::nullopt;
  }
  // The seat whose turn is under way.
  std::optional<rules::Seat> Mover() const { return Due() && !IsOver() ? OnTurn() : std::nullopt; }
  // The number shown in this turn; 0 until its roll.
  int Die() const { return turn ? turn->die : 0; }

  friend bool operator==(const Progress&, const Progress&) = default;

  rules::Board board;
  // The seats that have finished, the first one first.
  std::vector<rules::Seat> PlayerWinnerList;
  // None ahead of the first turn.
  std::optional<rules::Turn> turn;
  // Once the turn is done: its seat has told the table that the move has been shown.
  bool reported = false;

 private:
  void RankTheLast();
};

}  // namespace tavlora::peer
