#pragma once

// The rules of the game, as pure functions on a small value. A turn goes:
//
//   die = ApplyForcedSix(seat, draw);
//   if (CountRoll(seat, die) and one of MovablePins(board, seat, die) is chosen)
//     again = Apply(board, *PlanMove(board, {seat, pin}, die)).extra_turn;
//   if (!again) seat = NextSeat(board, seat);

#include "rules/board.h"     // IWYU pragma: export
#include "rules/move.h"      // IWYU pragma: export
#include "rules/roll.h"      // IWYU pragma: export
#include "rules/standing.h"  // IWYU pragma: export
