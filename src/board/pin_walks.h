#pragma once

#include <vector>

#include "board/board_pins.h"
#include "rules/move.h"

// The ways in which pins cross the board.
namespace tavlora::walks {

// Out of the yard, in one jump.
void MovePinContainerToHome(const BoardPins& pins, const rules::Move& move);

// Cell by cell; the pins of a pair hop one after the other.
Routine MovePinHomeToDestination(const BoardPins& pins, rules::Move move);

// Captured pins hurry back along their path. They count as in the yard from the first moment, so
// that no later roll finds them on their cell.
Routine PinBackToHomeAnimation(const BoardPins& pins, std::vector<rules::PinId> victims);

}  // namespace tavlora::walks
