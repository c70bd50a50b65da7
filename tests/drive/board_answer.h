#pragma once

#include <array>
#include <string>

#include "platform/json/record.h"

namespace tavlora::drive {

struct SeatAnswer {
  bool playing = false;
  std::string user;
  std::string colour;
  std::array<int, 4> pins{};
  std::array<bool, 4> marked{};
  bool captured = false;
  bool finished = false;
};
BOOST_DESCRIBE_STRUCT(SeatAnswer, (), (playing, user, colour, pins, marked, captured, finished))

struct BoardAnswer {
  // A seat index; -1 ahead of the first turn.
  int turn = -1;
  int die = 0;
  // A tap on the die would roll it.
  bool canRoll = false;
  // No roll, move or walk back is on screen.
  bool atRest = false;
  std::array<SeatAnswer, 4> seats;
  // This phone is its room's master client.
  bool master = false;
};
BOOST_DESCRIBE_STRUCT(BoardAnswer, (), (turn, die, canRoll, atRest, seats, master))

// Of the loaded game scene; a Refusal in any other.
BoardAnswer ReadBoard();

}  // namespace tavlora::drive
