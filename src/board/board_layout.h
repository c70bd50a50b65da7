#pragma once

#include "platform/engine/geometry.h"
#include "rules/geometry.h"

// The board's cells as the scene lays them out. The scene's own copy of these numbers, in its
// geometry script, must agree with them.
namespace tavlora::board_layout {

inline constexpr double kCell = 34;
inline constexpr double kSide = 15 * kCell;
// A pin's foot lies this far below the middle of its picture.
inline constexpr double kFootDrop = 8;

// Where a pin on the square is drawn so that its foot is on the square's centre, from the middle
// of the board.
Vec3 SquareSpot(rules::Square square);

}  // namespace tavlora::board_layout
