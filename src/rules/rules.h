#pragma once

// The rules of the game, as pure functions on a small value. A match goes:
//
//   turn = FirstTurn(board);
//   while (turn) {
//     Roll(board, *turn, ShownNumber(board, *turn, drawn));   // where the number is drawn
//     if (turn->step == Step::Choose) Choose(board, *turn, one of MovablePins(board, *turn));
//     turn = NextTurn(board, *turn);                             // or stop once IsDecided(board)
//   }

#include "rules/board.h"     // IWYU pragma: export
#include "rules/move.h"      // IWYU pragma: export
#include "rules/standing.h"  // IWYU pragma: export
#include "rules/turn.h"      // IWYU pragma: export
