#pragma once

#include <optional>

#include "rules/board.h"

namespace tavlora::peer {

// The pin that automatic play moves with that number; nothing when none may move. In this order it
// would rather capture, leave the yard, enter the home stretch, flee, chase, or run for home.
std::optional<rules::PinNumber> OnAutoPlayBotSelectPinToMove(const rules::Board& board,
                                                             rules::Seat seat, int die);

}  // namespace tavlora::peer
