#pragma once

#include <optional>
#include <vector>

#include "rules/board.h"

namespace tavlora::rules {

struct Move {
  Seat seat = 0;
  int die = 0;
  std::vector<PinNumber> pins;  // The chosen pin and, in a pair, the other one after it.
  PathIndex from = kYard;
  std::vector<PathIndex> walk;  // Every cell stepped on; out of the yard, just the start cell.

  PathIndex to() const { return walk.back(); }
};

struct Outcome {
  std::vector<PinId> victims;  // Captured, in board order.
  bool reached_home = false;
  bool finished = false;    // The move finished its seat.
  bool extra_turn = false;  // A six, a capture or a pin home, unless the seat has finished.
};

// The pin and, after it, those of its seat that count on the same cell: in a master game, its pair.
std::vector<PinNumber> CheckNumberofPinsOnCurrntCell(const Board& board, PinId id);

// Whether no pair bars the cells that the move walks.
bool CheckJointPins(const Board& board, const Move& move);

// The move of a pin with a number, if it is legal. Any seat, pin and number may be asked about.
std::optional<Move> PlanMove(const Board& board, PinId id, int die);

std::vector<PinNumber> MovablePins(const Board& board, Seat seat, int die);

// Whom a legal move would capture.
std::vector<PinId> Victims(const Board& board, const Move& move);

// Plays a move that PlanMove gave for this board.
Outcome Apply(Board& board, const Move& move);

}  // namespace tavlora::rules
