#pragma once

#include "board/board_pins.h"

// Pins that share a cell stand side by side, smaller. This is layout alone.
namespace tavlora::stacking {

inline constexpr double kBoardHeight = 2;
inline constexpr double kWinBoxHeight = 2.8;
inline constexpr double kAboveOtherPins = 3;

void ResizeAllPins(const BoardPins& pins);
void ResizeAllWinPins(const BoardPins& pins);

}  // namespace tavlora::stacking
