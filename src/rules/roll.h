#pragma once

#include "rules/board.h"

// A roll is an input: the rules draw no numbers, so any game replays from its rolls and choices.
namespace tavlora::rules {

inline constexpr int kMissesAllowed = 3;
inline constexpr int kForfeitingSixes = 3;

// The number that the die shows for a fair draw: a seat with every pin in the yard gets a six on
// its fourth roll at the latest. Call it once a roll, where the number is drawn.
int ApplyForcedSix(SeatState& seat, int drawn);

// Counts sixes in a row. False for the third one, which moves nothing and ends the turn.
[[nodiscard]] bool CountRoll(SeatState& seat, int die);

}  // namespace tavlora::rules
